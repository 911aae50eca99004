/*
 * Plays a round through the application's window, with synthetic mouse input and bounded waits.
 * `open` must succeed first: it sets `session`, which `settle` and `stockShop` dereference
 * unchecked. Items are then found by accessible name, starting from the window's content item.
 */
#include "support/round_on_screen.h"

#include <QAccessible>
#include <QTest>
#include <functional>

#include "game/round_session_access.h"

namespace vorrald::testing {

bool RoundOnScreen::open() {
    if (!app.isReady() || !app.waitForMainMenu()) return false;
    QQuickItem* entry = app.item("menuButton-game");
    if (!entry || !app.waitUntilStill(entry)) return false;
    app.click(entry);
    if (!QTest::qWaitFor([&] { return app.item("gameRoute") != nullptr; }, appTimeoutMs)) return fail("no route");
    session = app.item("gameRoute")->property("session").value<RoundSession*>();
    if (!session) return fail("no session");
    // A timeout here reports the meta state, the dispatches in flight and the open shop slots, in
    // that order.
    if (!QTest::qWaitFor([&] { return session->metaState() == RoundSession::MetaState::Idle; }, appTimeoutMs))
        return fail(qPrintable(QVariant::fromValue(session->metaState()).toString() + " " + QString::number(RoundSessionAccess::round(*session).inFlight()) + " " +
                               QString::number(RoundSessionAccess::round(*session).state().shop.openSlots)));
    // The loading page has faded out.
    return QTest::qWaitFor([&] { return !app.item("loadingScreen"); }, appTimeoutMs) || fail("still loading");
}

// Returns false whatever the reason, so that `open` can warn and give up in one statement.
bool RoundOnScreen::fail(const char* why) {
    qWarning("%s %s", why, qPrintable(app.loggedProblems().join('|')));
    return false;
}

// An item without an accessible interface gives an empty name, so a pattern that matches empty
// text finds it too.
QString RoundOnScreen::accessibleName(QQuickItem* item) const {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QList<QQuickItem*> RoundOnScreen::named(const QRegularExpression& pattern) const {
    QList<QQuickItem*> found;
    // A std::function, since the lambda has to call itself; a parent is listed before its
    // children.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* at) {
        if (pattern.match(accessibleName(at)).hasMatch() && at->isVisible()) found.push_back(at);
        for (QQuickItem* child : at->childItems()) walk(child);
    };
    walk(app.window()->contentItem());
    return found;
}

QStringList RoundOnScreen::names(const QRegularExpression& pattern) const {
    QStringList texts;
    for (QQuickItem* at : named(pattern)) texts.push_back(accessibleName(at));
    return texts;
}

void RoundOnScreen::drag(QPoint from, QPoint to) {
    QTest::mousePress(app.window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 12; ++step) {
        // Multiplying before dividing keeps the steps even: over 120 pixels step 1 is at 10 and
        // step 12 exactly at `to`, while `step / 12` alone would be 0 until the last step.
        QTest::mouseMove(app.window(), from + (to - from) * step / 12);
        QTest::qWait(10);
    }
    QTest::mouseRelease(app.window(), Qt::LeftButton, {}, to);
    QTest::qWait(20);
}

// Both conditions must hold at the same moment; false means they did not within appTimeoutMs.
bool RoundOnScreen::settle() {
    return QTest::qWaitFor([&] { return RoundSessionAccess::round(*session).inFlight() == 0 && session->metaState() == RoundSession::MetaState::Idle; },
                           appTimeoutMs);
}

void RoundOnScreen::stockShop(const PlayerPieceData& kind, int pawns) {
    RoundSessionAccess::stockShop(*session, kind, pawns);
    session->refresh();
    // The new pieces drop into their slots.
    QTest::qWait(400);
}

}  // namespace vorrald::testing
