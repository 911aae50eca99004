/*
 * Holds the table of menu screens and builds the menu route's stack of pages from it. Both lookups
 * scan the same table, and page keys come from it too, so an entry's key is written in one place.
 */
#include "providers/menu_pages.h"

#include <array>

namespace vorrald {

std::span<const MenuScreenEntry> menuScreens() {
    // Static, so that the span and the entry pointers handed out by `menuScreen` stay valid after
    // the call.
    static const std::array<MenuScreenEntry, 8> screens{{
        {MenuOption::game, "game", "New Round", "routes/GameRoute.qml", false},
        {MenuOption::catalog, "catalog", "Catalog", "screens/menu/CatalogScreen.qml", true},
        {MenuOption::achievements, "achievements", "Achievements", "screens/menu/AchievementsScreen.qml", true},
        {MenuOption::statistics, "statistics", "Statistics", "screens/menu/StatisticsScreen.qml", true},
        {MenuOption::history, "history", "History", "screens/menu/HistoryScreen.qml", true, "Round History"},
        {MenuOption::options, "options", "Options", "screens/menu/OptionsScreen.qml", true},
        {MenuOption::credits, "credits", "Credits", "screens/menu/CreditsScreen.qml", true},
        {MenuOption::help, "help", "Help", "screens/menu/HelpScreen.qml", true},
    }};
    return screens;
}

const MenuScreenEntry* menuScreen(MenuOption option) {
    for (const MenuScreenEntry& entry : menuScreens())
        if (entry.option == option) return &entry;
    return nullptr;
}

const MenuScreenEntry* menuScreen(const QString& key) {
    for (const MenuScreenEntry& entry : menuScreens())
        if (entry.key == key) return &entry;
    return nullptr;
}

QString menuPageKey(MenuOption option) {
    const MenuScreenEntry* entry = menuScreen(option);
    // The main menu has no entry in the table, so its key comes from this fallback.
    return entry ? entry->key : QStringLiteral("menu");
}

// With options chosen, start-up done, no profile and a save running, the stack is menu, options,
// intro, loading.
QStringList menuPages(MenuOption screen, bool startupDone, bool hasProfile, bool isSaving, bool profileKeptInPlace) {
    QStringList pages{menuPageKey(MenuOption::menu)};
    if (screen != MenuOption::menu) pages << menuPageKey(screen);
    if (!hasProfile) pages << (profileKeptInPlace ? QStringLiteral("unreadableProfile") : QStringLiteral("intro"));
    // A save while a profile exists adds no loading page, so ordinary saves don't cover the
    // screen.
    const bool creatingProfile = !hasProfile && isSaving;
    if (creatingProfile || !startupDone) pages << QStringLiteral("loading");
    return pages;
}

}  // namespace vorrald
