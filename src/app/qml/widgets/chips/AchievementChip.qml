import QtQuick
import Vorrald

// `achievement`: one achievement, as AchievementsProvider gives it. A chip of its icon, blue once
// complete, whose tooltip names and describes it.
GameChip {
    id: chip
    property achievementView achievement

    color: achievement.isComplete ? Theme.accent : Theme.ink
    accessibleName: achievement.name

    content: Component {
        Row {
            property color foreground: chip.color
            TextIcon {
                icon: chip.achievement.icon
                color: parent.foreground
                size: chip.fontSize
            }
        }
    }

    tooltip: Component {
        GameTooltip {
            titleIcon: chip.achievement.icon
            titleText: chip.achievement.name
            titleColor: chip.color
            RichDescription {
                width: parent.width
                spans: chip.achievement.description
                fontSize: 16
                fontWeight: Font.Medium
            }
        }
    }
}
