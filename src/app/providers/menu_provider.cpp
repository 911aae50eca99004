#include "providers/menu_provider.h"

#include <array>

#include "app_root.h"

namespace vorrald {

namespace {
constexpr std::array allOptions{MenuOption::menu,         MenuOption::game,       MenuOption::options,
                                MenuOption::catalog,      MenuOption::achievements, MenuOption::statistics,
                                MenuOption::help,         MenuOption::credits};
}  // namespace

MenuProvider::MenuProvider(QObject* parent)
    : QObject(parent),
      audio_(AppRoot::current().audio()),
      logger_(AppRoot::current().logger()),
      playerSave_(*AppRoot::current().playerSave()),
      startup_(*AppRoot::current().startup()) {
    connect(&playerSave_, &PlayerSaveBridge::changed, this, &MenuProvider::rebuild);
    connect(&startup_, &StartupBridge::changed, this, &MenuProvider::rebuild);
    rebuild();
}

void MenuProvider::setScreen(const QString& screenKey) {
    for (MenuOption option : allOptions) {
        if (menuPageKey(option) != screenKey) continue;
        screen_ = option;
        audio_.playSwoosh();
        logger_.log("Set Screen", "MenuProvider");
        rebuild();
        return;
    }
}

bool MenuProvider::back() {
    if (screen_ == MenuOption::menu) return false;
    setScreen(menuPageKey(MenuOption::menu));
    return true;
}

void MenuProvider::rebuild() {
    pages_ = menuPages(screen_, startup_.isInitialized(), playerSave_.hasProfile(), playerSave_.isSaving());
    emit changed();
}

}  // namespace vorrald
