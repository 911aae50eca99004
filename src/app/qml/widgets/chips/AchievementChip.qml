import QtQuick
import Vorrald

// `achievement`: one achievement as a plain map, as AchievementsProvider gives it (its
// `achievements` or `newAchievements` entries). A chip of its icon, blue once complete, whose
// tooltip names and describes it.
GameChip {
    id: chip
    property var achievement: ({})

    color: achievement.isComplete ? Theme.accent : Theme.ink
    accessibleName: achievement.name || ""

    content: Component {
        Row {
            property color foreground: chip.color
            TextIcon {
                icon: chip.achievement.icon || null
                color: parent.foreground
                size: chip.fontSize
            }
        }
    }

    tooltip: Component {
        GameTooltip {
            titleIcon: chip.achievement.icon || null
            titleText: chip.achievement.name || ""
            titleColor: chip.color
            RichDescription {
                width: parent.width
                spans: chip.achievement.description || []
                fontSize: 16
                fontWeight: Font.Medium
            }
        }
    }
}
