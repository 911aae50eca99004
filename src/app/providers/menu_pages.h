#pragma once

#include <QString>
#include <QStringList>

namespace vorrald {

// The screens of the menu route.
enum class MenuOption { menu, game, options, catalog, achievements, statistics, help, credits };

// The key of each screen's page ("options"...), as the menu route names its pages.
QString menuPageKey(MenuOption option);

// The menu route's pages from bottom to top: the main menu always, the chosen screen, the intro
// while there is no profile, the loading screen while the profile is being created or start-up
// is still running.
QStringList menuPages(MenuOption screen, bool startupDone, bool hasProfile, bool isSaving);

}  // namespace vorrald
