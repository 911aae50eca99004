/*
 * Turns the player's choices on the menu into one chosen screen and the list of pages that goes
 * with it. Requests first settle what the next round is to be (a seed, a kept log or the kept
 * round), then pass through choose() to rebuild(), which recomputes the pages and signals. A new
 * game while a round is kept stops short of choose(): only the question is raised, and
 * answerAbandonQuestion() completes or drops the request. classBegin() has to run first, since
 * these steps use the services it looks up.
 */
#include "providers/menu_provider.h"

#include "audio/audio_service.h"
#include "bridges/player_save_bridge.h"
#include "bridges/startup_bridge.h"
#include "keeping/kept_round_provider.h"
#include "view_services.h"

namespace vorrald {

namespace {
// Screen::Credits is 8, so MenuOption::credits must be 8 too. An entry added before it in just one
// enum breaks the build; the order within them is kept by hand, as the casts go by number.
static_assert(int(MenuProvider::Screen::Credits) == int(MenuOption::credits), "the screens name MenuOption's, in order");

MenuScreenView viewOf(const MenuScreenEntry& entry) {
    return {MenuProvider::Screen(int(entry.option)), entry.key, entry.label, entry.page, entry.hasTitle,
            entry.title.isEmpty() ? entry.label : entry.title};
}
}  // namespace

MenuProvider::MenuProvider(QObject* parent) : QObject(parent) {}

void MenuProvider::classBegin() {
    playerSave_ = &playerSaveOf(*this);
    startup_ = &startupOf(*this);
    keptRound_ = &keptRoundHolderOf(*this);
    audio_ = &audioOf(*this);
    logger_ = &loggerOf(*this);
    connect(playerSave_, &PlayerSaveBridge::changed, this, &MenuProvider::rebuild);
    connect(startup_, &StartupBridge::changed, this, &MenuProvider::rebuild);
    // The signals tell only of later changes, so the first page list is built here.
    rebuild();
}

QList<MenuScreenView> MenuProvider::screens() {
    QList<MenuScreenView> list;
    for (const MenuScreenEntry& entry : menuScreens()) list.push_back(viewOf(entry));
    return list;
}

MenuScreenView MenuProvider::screenEntry(const QString& screenKey) {
    const MenuScreenEntry* entry = menuScreen(screenKey);
    return entry ? viewOf(*entry) : MenuScreenView{};
}

void MenuProvider::setScreen(const QString& screenKey) {
    const MenuScreenEntry* entry = menuScreen(screenKey);
    if (!entry && screenKey != menuPageKey(MenuOption::menu)) return;
    const MenuOption screen = entry ? entry->option : MenuOption::menu;
    if (screen == MenuOption::game && keptRound_->keptRound()) {
        // screen_ stays as it was, and a seed or log from playAgain() or watch() is kept for a
        // "Yes".
        askingToAbandon_ = true;
        audio_->playSwoosh();
        rebuild();
        return;
    }
    continuingRound_ = false;
    // The way to the game keeps them, as playAgain() and watch() store theirs just before calling
    // this.
    if (screen != MenuOption::game) forgetNextRound();
    choose(screen);
}

void MenuProvider::playAgain(double seed) {
    forgetNextRound();
    playAgainSeed_ = seed;
    Q_EMIT roundSeedChanged();
    setScreen(menuPageKey(MenuOption::game));
}

void MenuProvider::watch(const QString& keptLog) {
    forgetNextRound();
    watchedLog_ = keptLog;
    Q_EMIT roundSeedChanged();
    setScreen(menuPageKey(MenuOption::game));
}

void MenuProvider::forgetNextRound() {
    // No signal when nothing was held; a seed of 0 counts as held.
    if (playAgainSeed_ < 0 && watchedLog_.isEmpty()) return;
    playAgainSeed_ = -1;
    watchedLog_.clear();
    Q_EMIT roundSeedChanged();
}

void MenuProvider::continueRound() {
    if (!keptRound_->keptRound()) return;
    continuingRound_ = true;
    choose(MenuOption::game);
}

void MenuProvider::answerAbandonQuestion(bool abandon) {
    if (!askingToAbandon_) return;
    askingToAbandon_ = false;
    if (!abandon) {
        forgetNextRound();
        audio_->playSwoosh();
        rebuild();
        return;
    }
    keptRound_->abandon();
    continuingRound_ = false;
    // Not through setScreen(), which would check for a kept round again.
    choose(MenuOption::game);
}

void MenuProvider::choose(MenuOption screen) {
    screen_ = screen;
    audio_->playSwoosh();
    logger_->log("Set Screen", "MenuProvider");
    rebuild();
}

bool MenuProvider::back() {
    // Back counts as "Cancel" here and leaves the chosen screen alone.
    if (askingToAbandon_) {
        answerAbandonQuestion(false);
        return true;
    }
    if (screen_ == MenuOption::menu) return false;
    setScreen(menuPageKey(MenuOption::menu));
    return true;
}

void MenuProvider::rebuild() {
    const PlayerSaveBridge& save = *playerSave_;
    pages_ =
        menuPages(screen_, startup_->isInitialized(), save.hasProfile(), save.isSaving(), save.profileKeptInPlace());
    if (askingToAbandon_) pages_ << QStringLiteral("abandonQuestion");
    Q_EMIT changed();
}

}  // namespace vorrald
