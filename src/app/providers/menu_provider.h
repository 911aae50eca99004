#pragma once

#include <QObject>
#include <QStringList>
#include <QList>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include "providers/menu_pages.h"

namespace vorrald {

class AudioService;
class KeptRoundProvider;
class Logger;
class PlayerSaveBridge;
class StartupBridge;
struct MenuScreenView;

// The menu route's navigation: which screen is chosen, and the page stack that follows from it and
// from the profile and start-up state. One per menu route. Screens are told apart by `Screen` and
// named by their page keys ("menu", "game", "options", "catalog", "achievements", "statistics",
// "help", "credits"); "abandonQuestion" is among the pages while a new round waits for the
// player's answer.
class MenuProvider : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(vorrald::MenuProvider::Screen screen READ screen NOTIFY changed)
    // The chosen screen's page key.
    Q_PROPERTY(QString screenKey READ screenKey NOTIFY changed)
    Q_PROPERTY(QStringList pages READ pages NOTIFY changed)
    // The screens the main menu leads to, in its order.
    Q_PROPERTY(QList<vorrald::MenuScreenView> screens READ screens CONSTANT)
    // The seed the next round plays; -1 lets the round draw one.
    Q_PROPERTY(double roundSeed MEMBER roundSeed_ NOTIFY roundSeedChanged)
    // The next round continues the round kept in progress.
    Q_PROPERTY(bool continuingRound READ continuingRound NOTIFY changed)
    // The kept log the next round watches (the history's "Watch"); empty to play.
    Q_PROPERTY(QString watchedLog READ watchedLog NOTIFY roundSeedChanged)
    // The seed the next round plays: the history's "Play again" for that round, else `roundSeed`.
    Q_PROPERTY(double nextRoundSeed READ nextRoundSeed NOTIFY roundSeedChanged)

public:
    // The screens of the menu route (`MenuProvider.Options`, ...), as MenuOption has them.
    enum class Screen { Menu, Game, Options, Catalog, Achievements, Statistics, History, Help, Credits };
    Q_ENUM(Screen)

    explicit MenuProvider(QObject* parent = nullptr);

    Screen screen() const { return Screen(int(screen_)); }
    QString screenKey() const { return menuPageKey(screen_); }
    QStringList pages() const { return pages_; }
    static QList<MenuScreenView> screens();
    // The entry of the screen with this key; one without a page for any other key.
    Q_INVOKABLE static vorrald::MenuScreenView screenEntry(const QString& screenKey);

    // Chooses a screen (an unknown key is ignored), with the swoosh sound. A new round while a
    // round is kept in progress asks first ("abandonQuestion" among the pages).
    Q_INVOKABLE void setScreen(const QString& screenKey);
    // "Continue Round": the round kept in progress, on the game screen.
    Q_INVOKABLE void continueRound();
    // The answer to "Abandon the round in progress?": "Yes" records the kept round as lost and goes
    // on to the new round; "Cancel" stays on the main menu.
    Q_INVOKABLE void answerAbandonQuestion(bool abandon);
    bool continuingRound() const { return continuingRound_; }
    // The round history's "Play again": a new round on `seed` (asking first, as "New Round" does).
    Q_INVOKABLE void playAgain(double seed);
    double nextRoundSeed() const { return playAgainSeed_ >= 0 ? playAgainSeed_ : roundSeed_; }
    // The round history's "Watch": the game screen plays that kept log (asking first, as "New Round" does).
    Q_INVOKABLE void watch(const QString& keptLog);
    QString watchedLog() const { return watchedLog_; }
    // The back request of the route: from a screen to the main menu; ignored on the main menu.
    // Returns whether it was taken.
    Q_INVOKABLE bool back();

    // The profile and start-up state are followed from the engine's services.
    void classBegin() override;
    void componentComplete() override {}

Q_SIGNALS:
    void changed();
    void roundSeedChanged();

private:
    void rebuild();
    void choose(MenuOption screen);
    // "Play again" and "Watch" hold for the round they start.
    void forgetNextRound();

    // What the menu follows and uses of the engine's services: the profile and start-up state
    // that decide the pages, the round kept in progress, the swoosh and the log.
    PlayerSaveBridge* playerSave_ = nullptr;
    StartupBridge* startup_ = nullptr;
    KeptRoundProvider* keptRound_ = nullptr;
    AudioService* audio_ = nullptr;
    Logger* logger_ = nullptr;
    MenuOption screen_ = MenuOption::menu;
    QStringList pages_;
    double roundSeed_ = -1;
    bool continuingRound_ = false;
    // The seed of a round played again from the history, for the next round only; -1 for none.
    double playAgainSeed_ = -1;
    QString watchedLog_;
    // A new round waits for the answer to the question.
    bool askingToAbandon_ = false;
};

// A screen the main menu leads to: its key, its button's label, its view (a QML file relative to
// the module's `qml` folder, empty for an unknown key), whether it stands under a title, and that
// title.
struct MenuScreenView {
    Q_GADGET
    QML_VALUE_TYPE(menuScreen)
    Q_PROPERTY(vorrald::MenuProvider::Screen screen MEMBER screen)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString page MEMBER page)
    Q_PROPERTY(bool hasTitle MEMBER hasTitle)
    Q_PROPERTY(QString title MEMBER title)

public:
    MenuProvider::Screen screen = MenuProvider::Screen::Menu;
    QString key, label, page;
    bool hasTitle = false;
    QString title;
    bool operator==(const MenuScreenView&) const = default;
};

}  // namespace vorrald
