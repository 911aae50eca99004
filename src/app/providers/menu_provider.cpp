#include "providers/menu_provider.h"

#include "app_root.h"

namespace vorrald {

namespace {
QVariantMap viewOf(const MenuScreenEntry& entry) {
    return {{"key", entry.key}, {"label", entry.label}, {"page", entry.page}, {"hasTitle", entry.hasTitle}};
}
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

QVariantList MenuProvider::screens() {
    QVariantList list;
    for (const MenuScreenEntry& entry : menuScreens()) list.push_back(viewOf(entry));
    return list;
}

QVariantMap MenuProvider::screenEntry(const QString& screenKey) {
    const MenuScreenEntry* entry = menuScreen(screenKey);
    return entry ? viewOf(*entry) : QVariantMap{};
}

void MenuProvider::setScreen(const QString& screenKey) {
    const MenuScreenEntry* entry = menuScreen(screenKey);
    if (!entry && screenKey != menuPageKey(MenuOption::menu)) return;
    screen_ = entry ? entry->option : MenuOption::menu;
    audio_.playSwoosh();
    logger_.log("Set Screen", "MenuProvider");
    rebuild();
}

bool MenuProvider::back() {
    if (screen_ == MenuOption::menu) return false;
    setScreen(menuPageKey(MenuOption::menu));
    return true;
}

void MenuProvider::rebuild() {
    pages_ = menuPages(screen_, startup_.isInitialized(), playerSave_.hasProfile(), playerSave_.isSaving(),
                       playerSave_.profileKeptInPlace());
    Q_EMIT changed();
}

}  // namespace vorrald
