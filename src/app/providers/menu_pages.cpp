#include "providers/menu_pages.h"

namespace vorrald {

QString menuPageKey(MenuOption option) {
    switch (option) {
        case MenuOption::menu: return QStringLiteral("menu");
        case MenuOption::game: return QStringLiteral("game");
        case MenuOption::options: return QStringLiteral("options");
        case MenuOption::catalog: return QStringLiteral("catalog");
        case MenuOption::achievements: return QStringLiteral("achievements");
        case MenuOption::statistics: return QStringLiteral("statistics");
        case MenuOption::help: return QStringLiteral("help");
        case MenuOption::credits: return QStringLiteral("credits");
    }
    return {};
}

QStringList menuPages(MenuOption screen, bool startupDone, bool hasProfile, bool isSaving) {
    QStringList pages{menuPageKey(MenuOption::menu)};
    if (screen != MenuOption::menu) pages << menuPageKey(screen);
    if (!hasProfile) pages << QStringLiteral("intro");
    const bool creatingProfile = !hasProfile && isSaving;
    if (creatingProfile || !startupDone) pages << QStringLiteral("loading");
    return pages;
}

}  // namespace vorrald
