#include <QAccessible>
#include <QTest>
#include <utility>

#include "content/player_family_pieces.h"
#include "game/round_session_access.h"
#include "kinds/kind.h"
#include "support/app_instance.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

// Controls over the main menu, in render units: buttons with and without an action, a button
// that reacts although it has none, plain items with a button role (one disabled as an item), and
// a text that is not a control.
QByteArray accessibilityProbeQml() {
    return QByteArrayLiteral(R"(
import QtQuick
import Vorrald

Item {
    id: probe
    width: parent.width
    height: parent.height
    property int taps: 0
    property bool armed: false

    GameSurfaceButton { objectName: "off"; x: 100; y: 100; width: 200; text: "Off" }
    GameSurfaceButton { objectName: "on"; x: 100; y: 300; width: 200; text: "On"; action: () => probe.taps++ }
    GameSurfaceButton {
        objectName: "armed"; x: 100; y: 500; width: 200; text: "Armed"
        action: probe.armed ? () => probe.taps++ : null
    }
    GameButton { objectName: "reacting"; x: 400; y: 100; width: 80; height: 80; accessibleName: "Reacting"; isEnabled: true }
    Item { objectName: "plainOff"; x: 400; y: 300; width: 80; height: 80; enabled: false
           Accessible.role: Accessible.Button; Accessible.name: "Plain off" }
    Item { objectName: "plainOn"; x: 400; y: 500; width: 80; height: 80
           Accessible.role: Accessible.Button; Accessible.name: "Plain on" }
    Text { objectName: "label"; x: 700; y: 100; text: "Label"
           Accessible.role: Accessible.StaticText; Accessible.name: text }
}
)");
}

std::unique_ptr<QQuickItem> placeAccessibilityProbe(AppInstance& app) {
    if (!app.isReady() || !app.waitForMainMenu()) return nullptr;
    return app.addOverlay(accessibilityProbeQml());
}

QAccessibleInterface* describe(QQuickItem* item) { return item ? QAccessible::queryAccessibleInterface(item) : nullptr; }

bool canPress(QAccessibleInterface* face) {
    return face->actionInterface() &&
           face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
}

void collectNames(QAccessibleInterface* face, QStringList& names) {
    if (!face) return;
    names.append(face->text(QAccessible::Name));
    for (int i = 0; i < face->childCount(); ++i) collectNames(face->child(i), names);
}

void press(QAccessibleInterface* face) { face->actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }

// The state changes announced while a test runs, with the object they are about. Only a platform
// with an accessibility bridge announces anything (the offscreen one has none).
QList<std::pair<QObject*, QAccessible::State>> announced;
void recordAnnouncement(QAccessibleEvent* event) {
    if (event->type() == QAccessible::StateChanged)
        announced.append({event->object(), static_cast<QAccessibleStateChangeEvent*>(event)->changedStates()});
}
bool announcedDisabledChange(QObject* object) {
    for (const auto& [about, changed] : announced)
        if (about == object && changed.disabled) return true;
    return false;
}

// A returning player's new round, waiting for the player.
RoundSession* openRound(AppInstance& app) {
    if (!app.isReady() || !app.waitForMainMenu()) return nullptr;
    QQuickItem* entry = app.item("menuButton-game");
    if (!entry || !app.waitUntilStill(entry)) return nullptr;
    app.click(entry);
    if (!QTest::qWaitFor([&] { return app.item("gameRoute") != nullptr; }, appTimeoutMs)) return nullptr;
    auto* session = app.item("gameRoute")->property("session").value<RoundSession*>();
    if (!session || !QTest::qWaitFor([&] { return session->metaState() == RoundSession::MetaState::Idle && !app.item("loadingScreen"); },
                                      appTimeoutMs))
        return nullptr;
    return session;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Active before any view is built. Under a platform bridge (X with AT-SPI) Qt Quick then
    // describes each item while the QML still sets it up, a path these cases also pass through.
    void initTestCase() { QAccessible::setActive(true); }

    void init() {
        announced.clear();
        previousHandler_ = QAccessible::installUpdateHandler(recordAnnouncement);
    }
    void cleanup() { QAccessible::installUpdateHandler(previousHandler_); }

    void controlsReportWhetherTheyCanBeUsed() {
        AppInstance app({.savedPlayerName = "Tess"});
        const auto probe = placeAccessibilityProbe(app);
        QVERIFY(probe);
        const struct {
            const char* item;
            const char* name;
            bool disabled;
        } cases[] = {
            {"off", "Off", true},
            {"on", "On", false},
            {"reacting", "Reacting", false},
            {"plainOff", "Plain off", true},
            {"plainOn", "Plain on", false},
        };
        for (const auto& expected : cases) {
            QQuickItem* item = app.item(expected.item);
            QAccessibleInterface* face = describe(item);
            QVERIFY2(face, expected.item);
            QCOMPARE(face->role(), QAccessible::Button);
            QCOMPARE(face->text(QAccessible::Name), QString::fromLatin1(expected.name));
            QCOMPARE(face->state().disabled, expected.disabled);
            QVERIFY(!face->state().invisible);
            QCOMPARE(canPress(face), !expected.disabled);

            // Found from its window, as a screen reader walks the tree, where it is drawn.
            QAccessibleInterface* parent = face->parent();
            QVERIFY2(parent && parent->indexOfChild(face) >= 0, expected.item);
            QCOMPARE(parent->role(), QAccessible::Window);
            const QPoint centre = app.window()->mapToGlobal(app.centreOf(item));
            QVERIFY2((face->rect().center() - centre).manhattanLength() <= 2, expected.item);
        }

        // A text is still Qt Quick's to describe.
        QAccessibleInterface* label = describe(app.item("label"));
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Label"));
    }

    void pressRunsTheActionOfAUsableControlOnly() {
        AppInstance app({.savedPlayerName = "Tess"});
        const auto probe = placeAccessibilityProbe(app);
        QVERIFY(probe);
        press(describe(app.item("on")));
        QCOMPARE(probe->property("taps").toInt(), 1);
        press(describe(app.item("off")));
        QCOMPARE(probe->property("taps").toInt(), 1);

        // Given an action, the button says so, and pressing it acts.
        QAccessibleInterface* armed = describe(app.item("armed"));
        QVERIFY(armed->state().disabled);
        probe->setProperty("armed", true);
        QVERIFY(!armed->state().disabled);
        if (QAccessible::isActive()) QVERIFY(announcedDisabledChange(app.item("armed")));
        press(armed);
        QCOMPARE(probe->property("taps").toInt(), 2);
    }

    void theGameScreenReportsWhatCannotBeUsedNow() {
        AppInstance app({.savedPlayerName = "Tess"});
        RoundSession* session = openRound(app);
        QVERIFY(session);

        // A piece the player cannot afford, then can.
        RoundSessionAccess::stockShop(*session, kind<PlayerRook1PieceData>(), 0);
        session->refresh();
        QQuickItem* slot = app.item("shopSlot-0");
        QAccessibleInterface* slotFace = describe(slot);
        QVERIFY(slotFace);
        QVERIFY(slotFace->text(QAccessible::Name).startsWith("Shop slot 1: Rook"));
        QTRY_VERIFY(slotFace->state().disabled);
        RoundSessionAccess::stockShop(*session, kind<PlayerRook1PieceData>(), 30);
        session->refresh();
        QTRY_VERIFY(!slotFace->state().disabled);
        if (QAccessible::isActive()) QVERIFY(announcedDisabledChange(slot));

        // The board's tiles are controls too.
        QAccessibleInterface* king = describe(app.item("tile-0,0"));
        QVERIFY(king && king->text(QAccessible::Name).startsWith("Tile 0, 0: King"));
        QCOMPARE(king->role(), QAccessible::Button);
        QVERIFY(!king->state().disabled);

        // "Begin turn" cannot be used during the turn it begins.
        QAccessibleInterface* begin = describe(app.item("beginTurnButton"));
        QCOMPARE(begin->text(QAccessible::Name), QStringLiteral("Begin turn"));
        QVERIFY(!begin->state().disabled);
        press(begin);
        QTRY_VERIFY(begin->state().disabled);
        QTRY_VERIFY_WITH_TIMEOUT(!begin->state().disabled, appTimeoutMs);
        QCOMPARE(session->turns()->turnIndex(), 1);
    }

    // A screen reader offers only what the player can see: a covered page's controls leave the
    // tree, and cannot be used, until their page shows again.
    void pagesOutOfSightLeaveTheTree() {
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(app.isReady() && app.waitForMainMenu());
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(app.window());
        QVERIFY(window);
        const auto names = [&] {
            QStringList all;
            for (int i = 0; i < window->childCount(); ++i) collectNames(window->child(i), all);
            return all;
        };
        QTRY_VERIFY(names().contains("New Round"));
        QVERIFY(names().contains("Catalog"));

        QVERIFY(app.openMenuScreen("catalog"));
        QVERIFY(!names().contains("New Round"));
        QVERIFY(!names().contains("Catalog"));
        QVERIFY(names().contains("Back"));
        QVERIFY(!app.item("menuButton-catalog")->isEnabled());

        QVERIFY(app.menu()->metaObject()->invokeMethod(app.menu(), "back"));
        QTRY_VERIFY(names().contains("Catalog"));
        QVERIFY(app.item("menuButton-catalog")->isEnabled());
    }

private:
    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

VORRALD_TEST_CASE(AccessibilityTest)
#include "accessibility_test.moc"
