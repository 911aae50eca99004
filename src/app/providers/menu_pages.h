#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace vorrald {

// The screens of the menu route.
enum class MenuOption { menu, game, options, catalog, achievements, statistics, history, help, credits };

// One screen of the menu route: the key its page goes by, its label (the main menu's button and,
// for a menu screen, the title over it) and its view, a QML file relative to the module's `qml`
// folder.
struct MenuScreenEntry {
    MenuOption option;
    QString key;
    QString label;
    QString page;
    // Whether the screen stands in the menu scaffold under a title (the round has its own frame).
    bool hasTitle;
    // The title when it says more than the button's label.
    QString title{};
};

// Every screen the main menu leads to, in the order of its buttons.
std::span<const MenuScreenEntry> menuScreens();
// The entry of a screen, by option or by key; null for the main menu itself and unknown keys.
const MenuScreenEntry* menuScreen(MenuOption option);
const MenuScreenEntry* menuScreen(const QString& key);

// The key of each screen's page ("options"...), as the menu route names its pages.
QString menuPageKey(MenuOption option);

// The menu route's pages from bottom to top: the main menu always, the chosen screen, the intro
// while there is no profile (or, when the profile file could not be read and stays in place, the
// notice that offers to read it again or to quit), the loading screen while the profile is being
// created or start-up is still running.
QStringList menuPages(MenuOption screen, bool startupDone, bool hasProfile, bool isSaving, bool profileKeptInPlace);

}  // namespace vorrald
