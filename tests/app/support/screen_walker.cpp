#include "support/screen_walker.h"

#include <QAccessible>
#include <QQmlListReference>
#include <QTest>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "async/detached.h"
#include "events/turn_events.h"
#include "game/round_session.h"
#include "game/round_session_access.h"
#include "profile/options_provider.h"
#include "profile/player_save.h"
#include "profile/statistics_provider.h"
#include "providers/menu_pages.h"
#include "keeping/kept_round_logs.h"
#include "keeping/kept_round_provider.h"
#include "support/shown_items.h"
#include "util/game_version.h"

namespace vorrald::testing {

namespace {

// Rounding of scaled positions: a pixel either way is no fault.
constexpr double slack = 1.0;

// An item's own box: a text's bounding rectangle would take in whatever runs past it.
QRectF box(const QQuickItem* item) { return {0, 0, item->width(), item->height()}; }

QObject* accessibleAttached(const QQuickItem* item) {
    for (QObject* child : item->children())
        if (child->inherits("QQuickAccessibleAttached")) return child;
    return nullptr;
}

bool isText(const QQuickItem* item) {
    return item->inherits("QQuickText") && !item->property("text").toString().isEmpty();
}

// What the player presses, drags or types into: a text field, or an item that says it is a
// control to assistive technology.
bool isControl(const QQuickItem* item) {
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) return true;
    const QObject* attached = accessibleAttached(item);
    if (!attached) return false;
    switch (attached->property("role").value<QAccessible::Role>()) {
        case QAccessible::Button:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::EditableText: return true;
        default: return false;
    }
}

QString rectText(const QRectF& r) {
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(qRound(r.x()))
        .arg(qRound(r.y()))
        .arg(qRound(r.width()))
        .arg(qRound(r.height()));
}

// How a fault names an item: its name in the view, else its text or accessible name, else its type.
QString describe(const QQuickItem* item) {
    QString what = item->objectName();
    if (what.isEmpty() && isText(item)) what = u'"' + item->property("text").toString().left(40) + u'"';
    if (what.isEmpty())
        if (const QObject* attached = accessibleAttached(item)) what = attached->property("name").toString();
    if (what.isEmpty()) what = QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0);
    return (isControl(item) ? QStringLiteral("control ") : QStringLiteral("text ")) + what + u' ' +
           rectText(item->mapRectToScene(box(item)));
}

// The list whose content `item` is, if any.
QQuickItem* listOfContent(const QQuickItem* item) {
    QQuickItem* list = item->parentItem();
    if (!list || !list->inherits("QQuickFlickable")) return nullptr;
    return list->property("contentItem").value<QQuickItem*>() == item ? list : nullptr;
}

// A list's content size; an unset one (-1) is the list's own.
QSizeF contentSize(const QQuickItem* list) {
    const double width = list->property("contentWidth").toDouble(), height = list->property("contentHeight").toDouble();
    return {width < 0 ? list->width() : width, height < 0 ? list->height() : height};
}

struct Directions {
    bool horizontal = false;
    bool vertical = false;
};

// Which ways the player can move a list, by wheel or drag.
Directions movable(const QQuickItem* list) {
    if (!list->property("interactive").toBool()) return {};
    const QSizeF content = contentSize(list);
    switch (list->property("flickableDirection").toInt()) {
        case 1: return {true, false};
        case 2: return {false, true};
        case 3: return {true, true};
        // Automatic: the ways its content is larger.
        default: return {content.width() > list->width(), content.height() > list->height()};
    }
}

// One axis of a list's move that brings [low, high] into [viewLow, viewLow + viewSize]: how far
// the view moves (0 when it already shows), showing the start of what is larger than the view.
double shiftToShow(double low, double high, double viewLow, double viewSize) {
    if (high - low > viewSize || low < viewLow) return low - viewLow;
    if (high > viewLow + viewSize) return high - (viewLow + viewSize);
    return 0;
}

bool within(const QRectF& inner, const QRectF& outer) {
    return inner.left() >= outer.left() - slack && inner.top() >= outer.top() - slack &&
           inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

// Why `item` cannot be brought into `visible` (in window pixels), or nothing when it can: up the
// tree, every list the item lies in scrolls as little as it must, and what a parent clips hides.
std::optional<QString> outOfReach(const QQuickItem* item, const QRectF& visible) {
    QRectF rect = box(item);
    const QQuickItem* at = item;
    while (QQuickItem* parent = at->parentItem()) {
        if (QQuickItem* list = listOfContent(parent)) {
            // In the list's content: it must lie within what the list can scroll over.
            rect = at->mapRectToItem(parent, rect);
            const double left = list->property("originX").toDouble() - list->property("leftMargin").toDouble();
            const double top = list->property("originY").toDouble() - list->property("topMargin").toDouble();
            const QSizeF content = contentSize(list);
            const QRectF extent(
                left, top,
                content.width() + list->property("leftMargin").toDouble() + list->property("rightMargin").toDouble(),
                content.height() + list->property("topMargin").toDouble() + list->property("bottomMargin").toDouble());
            if (!within(rect, extent))
                return QStringLiteral("lies beyond the end of the list it is in ") + rectText(extent);
            const QRectF view(list->property("contentX").toDouble(), list->property("contentY").toDouble(),
                              list->width(), list->height());
            const double dx = shiftToShow(rect.left(), rect.right(), view.left(), view.width());
            const double dy = shiftToShow(rect.top(), rect.bottom(), view.top(), view.height());
            const Directions ways = movable(list);
            if ((qAbs(dx) > slack && !ways.horizontal) || (qAbs(dy) > slack && !ways.vertical))
                return QStringLiteral("lies outside a list that cannot scroll to it");
            // Where it shows once scrolled to, in the list's own coordinates; of what is larger
            // than the list, the part it shows at a time.
            rect = rect.translated(-(view.left() + dx), -(view.top() + dy)).intersected(box(list));
            at = list;
            continue;
        }
        rect = at->mapRectToItem(parent, rect);
        if (parent->clip() && !within(rect, box(parent)))
            return QStringLiteral("is cut off by ") +
                   QString::fromLatin1(parent->metaObject()->className()).section(u'_', 0, 0) + u' ' +
                   parent->objectName() + u' ' + rectText(parent->mapRectToScene(box(parent)));
        at = parent;
    }
    if (!within(rect, visible)) return QStringLiteral("lies outside the window ") + rectText(visible);
    return std::nullopt;
}

// A text that needs more room than it has and shows no ellipsis.
bool cutOff(const QQuickItem* text) {
    constexpr int elideNone = 3;
    const bool elides = text->property("elide").toInt() != elideNone;
    if (elides) return false;
    if (text->property("truncated").toBool()) return true;
    return text->property("contentWidth").toDouble() > text->width() + slack ||
           text->property("contentHeight").toDouble() > text->height() + slack;
}

struct Leaf {
    const QQuickItem* item;
    QRectF rect;
    // The innermost list it scrolls with: leaves of one list are compared where they lie, others
    // only where both show.
    const QQuickItem* list;
    QRectF shown;
};

bool meets(const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    return common.width() > slack && common.height() > slack;
}

// A text drawn again a few pixels off under itself, as its shadow or outline.
bool isShadowOf(const Leaf& a, const Leaf& b) {
    constexpr double shadowOffset = 4;
    return isText(a.item) && isText(b.item) && a.item->property("text") == b.item->property("text") &&
           qAbs(a.rect.width() - b.rect.width()) <= slack && qAbs(a.rect.height() - b.rect.height()) <= slack &&
           qAbs(a.rect.x() - b.rect.x()) <= shadowOffset && qAbs(a.rect.y() - b.rect.y()) <= shadowOffset;
}

void collect(QQuickItem* item, const QQuickItem* list, QRectF shown, bool insideControl, QList<Leaf>& leaves,
             QList<const QQuickItem*>& checked) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    if (QQuickItem* owner = listOfContent(item)) list = owner;
    const QRectF rect = item->mapRectToScene(box(item));
    if (item->clip()) shown = shown.intersected(rect);
    const bool control = isControl(item);
    if (control || isText(item)) {
        checked << item;
        if (!insideControl && rect.width() > 0 && rect.height() > 0)
            leaves << Leaf{item, rect, list, shown.intersected(rect)};
    }
    for (QQuickItem* child : item->childItems()) collect(child, list, shown, insideControl || control, leaves, checked);
}

}  // namespace

QStringList layoutFaults(QQuickItem* page) {
    QStringList faults;
    if (!page || !page->window()) return {QStringLiteral("no page to walk")};
    QQuickWindow* window = page->window();
    QRectF visible(QPointF(0, 0), window->size());
    for (QQuickItem* child : window->contentItem()->childItems())
        if (child->objectName() == QLatin1String("renderSurface"))
            visible = visible.intersected(child->mapRectToScene(box(child)));

    QList<Leaf> leaves;
    QList<const QQuickItem*> checked;
    collect(page, nullptr, visible, false, leaves, checked);
    // A page walked before anything showed would pass with nothing checked.
    if (checked.isEmpty()) return {QStringLiteral("no text or control shows")};
    for (const QQuickItem* item : checked) {
        if (const std::optional<QString> why = outOfReach(item, visible)) faults << describe(item) + u' ' + *why;
        if (isText(item) && !isControl(item) && cutOff(item))
            faults << describe(item) + QStringLiteral(" is cut off without an ellipsis (its text takes %1 x %2)")
                                           .arg(qRound(item->property("contentWidth").toDouble()))
                                           .arg(qRound(item->property("contentHeight").toDouble()));
    }
    for (qsizetype i = 0; i < leaves.size(); ++i)
        for (qsizetype j = i + 1; j < leaves.size(); ++j) {
            const Leaf &a = leaves[i], &b = leaves[j];
            const bool together = a.list == b.list;
            if (meets(together ? a.rect : a.shown, together ? b.rect : b.shown) && !isShadowOf(a, b))
                faults << describe(a.item) + QStringLiteral(" overlaps ") + describe(b.item);
        }
    return faults;
}

namespace {

// Wide letters, as many as a name may hold.
const QString longestName(24, u'W');

// A player with the most every screen can show: figures of many digits in every statistic, usage
// spread over many kinds, the achievements a won round of one turn completes one short of their
// targets, the rest complete. Screen transitions are off: a page is laid out at once.
PlayerSave fullRecord() {
    PlayerSave save = PlayerSave::create(longestName.toStdString());
    save.options.screenTransitions = false;
    for (Achievement& achievement : save.achievements.achievements) {
        const std::string& name = achievement.data->name;
        const bool oneShort = name == "Master" || name == "Grandmaster" || name == "Survivalist" ||
                              name == "Here to stay" || name == "Call me Quarvel";
        achievement.progress = name == "Novice" ? 0 : achievement.data->target - (oneShort ? 1 : 0);
    }
    for (std::size_t i = 0; i < statisticsCounters.size(); ++i) {
        save.bestRoundStatistics.*statisticsCounters[i].field = 987654321 + std::int64_t(i);
        save.cumulativeStatistics.*statisticsCounters[i].field = 1987654321 + std::int64_t(i);
    }
    for (const char* piece : {"Scout", "Rook", "Bishop", "Squire", "Minstrel", "Grain", "Snake", "Herbalist"})
        save.cumulativeStatistics.pieceUsage.set(piece, 123456 + int(std::strlen(piece)));
    for (const char* effect : {"Damage", "Shield", "Heal", "Poison", "Empower", "Regrowth", "Slowness"})
        save.cumulativeStatistics.effectUsage.set(effect, 654321 + int(std::strlen(effect)));
    return save;
}

// Ten finished rounds in the history, of long figures, and a round kept in progress.
void keepRounds(AppInstance& app) {
    const std::filesystem::path folder = app.root().keptRoundHolder().keptLogsFolder();
    const auto now = std::chrono::system_clock::now();
    for (int i = 0; i < int(kept_round_logs::kept); ++i)
        kept_round_logs::keep(
            folder,
            ActionLog{
                4294967295u - std::uint32_t(i), {}, std::string(gameVersion()), RoundResult{i % 2 == 0, 1000 + i}},
            now - std::chrono::hours(i + 1));
    std::filesystem::create_directories(app.root().keptRoundHolder().file().parent_path());
    std::ofstream kept(app.root().keptRoundHolder().file());
    writeActionLog(kept, ActionLog{4242, {}, std::string(gameVersion()), std::nullopt});
    kept.close();
    // The holder read its folder as the application was made.
    app.root().keptRoundHolder().load();
}

// Every entrance under `page` has slid home and begun to fade in (the walk leaves out what is wholly
// transparent).
bool entrancesOver(QQuickItem* page) {
    bool over = true;
    walkShown(page, [&](QQuickItem* item) {
        if (!QByteArray(item->metaObject()->className()).startsWith("AnimatedEntry")) return;
        if (item->opacity() <= 0) over = false;
        QQmlListReference transforms(item, "transform");
        for (qsizetype i = 0; i < transforms.count(); ++i)
            if (transforms.at(i)->property("x").toDouble() != 0 || transforms.at(i)->property("y").toDouble() != 0)
                over = false;
    });
    return over;
}

// Where everything under `page` lies, in one number.
double layoutSignature(QQuickItem* page) {
    double signature = 0;
    int index = 0;
    walkShown(page, [&](QQuickItem* item) {
        const QRectF rect = item->mapRectToScene(box(item));
        signature += (++index % 97) * (rect.x() + 3 * rect.y() + 5 * rect.width() + 7 * rect.height());
    });
    return signature;
}

// Frames drawn until the page stops moving: positioners and layouts have placed everything, and
// whatever a change of scale made anew has found its place.
void settle(QQuickWindow* window, const std::function<QQuickItem*()>& find) {
    int frames = 0;
    const QMetaObject::Connection counting =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { ++frames; });
    double last = qQNaN();
    for (int frame = 1; frame <= 60; ++frame) {
        window->update();
        // A frame that does not come leaves the layout as it was, which the loop below sees.
        static_cast<void>(QTest::qWaitFor([&] { return frames >= frame; }, 1000));
        QQuickItem* page = find();
        const double now = page ? layoutSignature(page) : qQNaN();
        if (frame >= 2 && now == last) break;
        last = now;
    }
    QObject::disconnect(counting);
}

void setScale(AppInstance& app, double scale) {
    OptionsProvider& options = app.root().optionsHolder();
    if (options.options().uiScaling == scale) return;
    Options changed = options.options();
    changed.uiScaling = scale;
    startDetached(options.updateOptions(changed), app.root().logger(), "screen walker");
    // The walk that follows reports a page laid out at the wrong scale.
    static_cast<void>(QTest::qWaitFor([&] { return options.options().uiScaling == scale; }, appTimeoutMs));
}

class Walker {
public:
    explicit Walker(QList<double> scalings) : scalings_(std::move(scalings)) {}

    // Waits for the page `find` gives, then walks it at every scale.
    void walk(AppInstance& app, const QString& name, const std::function<QQuickItem*()>& find) {
        QQuickItem* page = nullptr;
        if (!QTest::qWaitFor([&] { return (page = find()) && page->isVisible() && entrancesOver(page); }, appTimeoutMs)) {
            faults << name + QStringLiteral(": did not show");
            return;
        }
        for (const double scale : scalings_) {
            setScale(app, scale);
            settle(app.window(), find);
            for (const QString& fault : layoutFaults(find()))
                faults << QStringLiteral("%1 at %2: %3").arg(name).arg(scale).arg(fault);
        }
    }
    // A step of the way that did not happen: the pages after it are not walked.
    void fail(const QString& what) { faults << what; }

    QStringList faults;

private:
    QList<double> scalings_;
};

// The view of the menu screen of that key, once loaded. A page need not have faded in: what it
// shows is laid out already.
QQuickItem* menuScreen(AppInstance& app, const QString& key) {
    QQuickItem* loader = app.page(QStringLiteral("screen"));
    if (!loader || loader->property("loadedKey").toString() != key) return nullptr;
    return loader->property("item").value<QQuickItem*>();
}

// The round on the game route, once it is waiting for the player.
RoundSession* roundWaiting(AppInstance& app) {
    RoundSession* session = nullptr;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            QQuickItem* route = app.item(QStringLiteral("gameRoute"));
            session = route ? qobject_cast<RoundSession*>(route->property("session").value<QObject*>()) : nullptr;
            return session && session->metaState() == RoundSession::MetaState::Idle &&
                   !app.page(QStringLiteral("Loading"));
        },
        appTimeoutMs));
    return session && session->metaState() == RoundSession::MetaState::Idle ? session : nullptr;
}

// The main menu, the menu's screens, the question before a new round, then that round's pause and
// game-over dialogs.
void walkRecords(const AppConfig& config, Walker& walker) {
    AppConfig setup = config;
    setup.show = false;
    setup.saveFileText = QByteArray::fromStdString(writePlayerSave(fullRecord()));
    AppInstance app(setup);
    keepRounds(app);
    app.show();
    if (!app.isReady() || !app.waitForMainMenu()) return walker.fail(QStringLiteral("the main menu did not show"));
    walker.walk(app, QStringLiteral("main menu"), [&] { return app.page(QStringLiteral("menu")); });

    // The choices that show the most: a kind that reaches far, an achievement of the longest text.
    const QMap<QString, QString> choices{{QStringLiteral("catalog"), QStringLiteral("Princess")},
                                         {QStringLiteral("achievements"), QStringLiteral("Warmonger king")}};
    for (const MenuScreenEntry& entry : menuScreens()) {
        if (entry.option == MenuOption::game) continue;
        const QString key = entry.key;
        QMetaObject::invokeMethod(app.menu(), "setScreen", Q_ARG(QString, key));
        if (!QTest::qWaitFor([&] { return menuScreen(app, key); }, appTimeoutMs)) {
            walker.fail(key + QStringLiteral(": did not show"));
            continue;
        }
        if (choices.contains(key))
            QMetaObject::invokeMethod(menuScreen(app, key), "select", Q_ARG(QVariant, choices[key]));
        walker.walk(app, key, [&] { return menuScreen(app, key); });
    }

    // A new round while one is kept asks first; "Yes" gives the kept one up.
    QMetaObject::invokeMethod(app.menu(), "setScreen", Q_ARG(QString, QStringLiteral("game")));
    walker.walk(app, QStringLiteral("abandon question"), [&] { return app.page(QStringLiteral("abandonQuestion")); });
    QMetaObject::invokeMethod(app.menu(), "answerAbandonQuestion", Q_ARG(bool, true));
    RoundSession* session = roundWaiting(app);
    if (!session) return walker.fail(QStringLiteral("the new round did not start"));

    session->back();
    walker.walk(app, QStringLiteral("pause dialog"), [&] { return app.page(QStringLiteral("Paused")); });
    session->resume();
    if (!QTest::qWaitFor([&] { return session->metaState() == RoundSession::MetaState::Idle; }, appTimeoutMs))
        return walker.fail(QStringLiteral("the round did not resume"));

    // A won round of one turn that beat the best round on every count, used many kinds and
    // completed the achievements left one short.
    StatisticsProvider& statistics = app.root().statisticsHolder();
    statistics.updateBestRoundStatistics(Statistics{});
    for (int i = 0; i < 3; ++i) {
        statistics.incrementTurnsSurvived();
        statistics.incrementPiecesKilled();
        statistics.incrementPiecesBought();
        statistics.incrementPiecesLost();
    }
    statistics.incrementDamageDealt(987654321);
    statistics.incrementDamageTaken(987654321);
    statistics.incrementPawnsGained(987654321);
    statistics.incrementPawnsSpent(987654321);
    for (const char* piece : {"Scout", "Rook", "Bishop", "Squire", "Minstrel"}) statistics.incrementPieceUsage(piece);
    for (const char* effect : {"Damage", "Shield", "Heal", "Poison", "Empower"})
        statistics.incrementEffectUsage(effect);
    app.root().achievementsHolder().addRoundGameEvent(std::make_shared<EndTurnEvent>());
    startDetached(RoundSessionAccess::round(*session).dispatchEvent(makeEvent<GameWinEvent>()), app.root().logger(),
                  "screen walker");
    walker.walk(app, QStringLiteral("game-over dialog"), [&] { return app.page(QStringLiteral("GameOver")); });
}

// The first start: the intro, with the longest name typed.
void walkIntro(const AppConfig& config, Walker& walker) {
    AppInstance app(config);
    if (!app.isReady()) return walker.fail(QStringLiteral("the intro's window did not show"));
    const auto intro = [&] {
        return app.pages().contains(QStringLiteral("intro")) && !app.page(QStringLiteral("loading"))
                   ? app.page(QStringLiteral("intro"))
                   : nullptr;
    };
    if (!QTest::qWaitFor([&] { return intro(); }, appTimeoutMs))
        return walker.fail(QStringLiteral("intro: did not show"));
    app.type(longestName);
    walker.walk(app, QStringLiteral("intro"), intro);
}

// A profile that cannot be read.
void walkUnreadableProfile(const AppConfig& config, Walker& walker) {
    AppConfig setup = config;
    setup.saveFileLink = QStringLiteral("/proc/self/mem");
    setup.expectLoggedProblems = true;
    AppInstance app(setup);
    if (!app.isReady()) return walker.fail(QStringLiteral("the notice's window did not show"));
    walker.walk(app, QStringLiteral("unreadable profile"),
                [&] { return app.page(QStringLiteral("unreadableProfile")); });
}

}  // namespace

QStringList walkEveryScreen(const AppConfig& config, const QList<double>& uiScalings) {
    QAccessible::setActive(true);
    Walker walker(uiScalings);
    walkRecords(config, walker);
    walkIntro(config, walker);
    walkUnreadableProfile(config, walker);
    return walker.faults;
}

}  // namespace vorrald::testing
