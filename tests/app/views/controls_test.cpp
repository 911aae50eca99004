/*
 * Runs the application in a window and checks how its buttons, effect chips, tooltips and pulse
 * animation answer pointer and touch. The tests start their own AppInstance, lay a piece of QML
 * over the main menu, send input and then read three things back: the sounds played, the state of
 * the TooltipProvider and the properties of the overlay. The button and tooltip placement tests
 * mostly share one probe overlay, which has to be placed successfully before its controls can be
 * looked up by object name. Layout, options and held presses take effect over time, so those
 * checks poll with a timeout, while hover and release are checked at once.
 */
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <memory>

#include "async/detached.h"
#include "content/effects.h"
#include "kinds/effect_data.h"
#include "providers/media_query.h"
#include "widgets/game_button_state.h"
#include "support/app_instance.h"
#include "support/shown_items.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

// An effect whose tooltip shows chips of other effects in its description, when there is one.
QString effectWithChipsInItsTooltip() {
    // The list has to hold at least one effect, since the fallback below reads its front element.
    const auto& effects = EffectDataService::instance().effects;
    // The first effect whose description holds an effect span wins, so the choice depends on the
    // order of the list.
    for (const EffectData* effect : effects)
        for (const SpanData& span : effect->description)
            if (std::holds_alternative<EffectSpanData>(span)) return QString::fromStdString(effect->name);
    // With no such effect the first one still gives the chips something to show; the placement
    // checks do not depend on nested chips.
    return QString::fromStdString(effects.front()->name);
}

// Controls placed over the main menu, in render units: an effect chip in the top-left and one in
// the bottom-right quarter, a button without an action, one with, and one that says why it is
// disabled.
QByteArray probeQml() {
    // The effect name replaces %1 inside a quoted QML string, so it must not contain a double
    // quote or a backslash. The two chips are placed from opposite edges of the probe, which keeps
    // them in opposite quarters at any of the tested window sizes.
    return QStringLiteral(R"(
import QtQuick
import Vorrald

Item {
    id: probe
    width: parent.width
    height: parent.height
    property int taps: 0
    property bool reasonedOn: false
    readonly property var effect: KindCatalog.effect("%1")

    EffectChip { objectName: "topLeftChip"; x: 120; y: 140; effect: probe.effect; strength: 2; showName: true }
    EffectChip { objectName: "bottomRightChip"; x: probe.width - 320; y: probe.height - 160; effect: probe.effect; showName: true }
    GameSurfaceButton {
        objectName: "disabledButton"
        x: probe.width / 2 - 100; y: 300; width: 200
        text: "Off"
        tooltip: Component { GameTooltip { titleText: "Off" } }
    }
    GameSurfaceButton {
        objectName: "enabledButton"
        x: probe.width / 2 - 100; y: 500; width: 200
        text: "On"
        action: function() { probe.taps++ }
        tooltip: Component { GameTooltip { titleText: "On" } }
    }
    GameSurfaceButton {
        objectName: "reasonedButton"
        x: probe.width / 2 - 100; y: 700; width: 200
        text: "Why"
        action: probe.reasonedOn ? function() {} : null
        tooltip: Component { GameTooltip { titleText: "Ordinary" } }
        disabledReason: Component { GameTooltip { titleText: "Reason" } }
    }
}
)")
        .arg(effectWithChipsInItsTooltip())
        .toUtf8();
}

// A returning player's main menu with the probe over it and the pointer on an empty spot.
std::unique_ptr<QQuickItem> placeProbe(AppInstance& app) {
    // A null result means the menu never came up or the overlay failed to load; callers verify the
    // probe before they touch its controls.
    if (!app.isReady() || !app.waitForMainMenu()) return nullptr;
    // The caller owns the overlay. Tests declare it after the app, so it is destroyed first, while
    // the window still exists.
    std::unique_ptr<QQuickItem> probe = app.addOverlay(probeQml());
    // The pointer is parked 10 pixels above the bottom edge, at (960, 1070) in a 1920 by 1080
    // window, so that the first hover in a test is a real entry into the control.
    if (probe) app.hover(QPoint(app.window()->width() / 2, app.window()->height() - 10));
    return probe;
}

// Positions go through scaling in floating point, so they are compared within 0.01 rather than
// exactly.
bool near(double a, double b) { return qAbs(a - b) < 0.01; }

}  // namespace

// Sounds, taps and tooltips are counted from a fresh application in each test, so no test depends
// on another having run.
class ControlsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without an action the button reports itself disabled but still tracks the pointer; hover,
    // press and release must then leave no sound, no tap and no tooltip.
    void buttonWithoutActionIsInert() {
        AppInstance app({.savedPlayerName = "Tess"});
        const auto probe = placeProbe(app);
        QVERIFY(probe);
        QQuickItem* button = app.item("disabledButton");
        QCOMPARE(button->property("isEnabled").toBool(), false);
        TooltipProvider* tooltips = app.root().tooltips();

        // Sounds from start-up are dropped here, so that the whole list can be compared later.
        app.played().clear();
        app.hover(button);
        // This shows that the pointer did reach the button, so the missing tooltip is not just a
        // missed aim.
        QVERIFY(button->property("hovered").toBool());
        QVERIFY(!tooltips->isShown());
        app.press(button);
        app.release(button);
        QCOMPARE(app.played(), QStringList{});
        QCOMPARE(probe->property("taps").toInt(), 0);
        QVERIFY(!tooltips->isShown());
    }

    // Follows one click in stages: entering plays the first sound and shows the tooltip, pressing
    // adds the second sound, and the action runs at release.
    void buttonWithActionSoundsAndActs() {
        AppInstance app({.savedPlayerName = "Tess"});
        const auto probe = placeProbe(app);
        QVERIFY(probe);
        QQuickItem* button = app.item("enabledButton");
        QCOMPARE(button->property("isEnabled").toBool(), true);
        TooltipProvider* tooltips = app.root().tooltips();

        app.played().clear();
        app.hover(button);
        QCOMPARE(app.played(), QStringList{"click_02.wav"});
        QVERIFY(tooltips->isShown());
        app.press(button);
        QCOMPARE(app.played(), (QStringList{"click_02.wav", "click_08.wav"}));
        // Still 0 between press and release, which pins the action to the release.
        QCOMPARE(probe->property("taps").toInt(), 0);
        app.release(button);
        QCOMPARE(probe->property("taps").toInt(), 1);

        // Leaving the button takes its tooltip away.
        app.hover(QPoint(app.window()->width() / 2, app.window()->height() - 10));
        QVERIFY(!tooltips->isShown());
        // The list still holds the hover and the press sound, so neither the release nor leaving
        // the button added one.
        QCOMPARE(app.played().size(), 2);
    }

    // A disabled control given a reason shows it on hover, silently, and its ordinary tooltip once
    // enabled; on a phone a held press shows the reason.
    void aDisabledControlWithAReasonSaysWhy() {
        // The same steps run for both form factors; only the way the tooltip is called up and
        // dismissed differs, and the lambdas below hide that.
        for (const FormFactor formFactor : {FormFactor::desktop, FormFactor::phone}) {
            const bool phone = formFactor == FormFactor::phone;
            AppInstance app({.formFactor = formFactor,
                             .windowSize = phone ? QSize(540, 1170) : QSize(1920, 1080),
                             .savedPlayerName = "Tess"});
            const auto probe = placeProbe(app);
            QVERIFY(probe);
            QQuickItem* button = app.item("reasonedButton");
            TooltipProvider* tooltips = app.root().tooltips();
            // Reads the title as drawn: the first non-empty text item found in the tooltip layer.
            // The class is matched by name because QQuickText is a private Qt type.
            const auto shownTitle = [&] {
                QString title;
                walkShown(app.item("tooltipLayer"), [&](QQuickItem* item) {
                    if (title.isEmpty() && item->inherits("QQuickText")) title = item->property("text").toString();
                });
                // The layer may still hold text after the tooltip is dismissed, so the provider
                // decides whether a title counts as shown.
                return tooltips->isShown() ? title : QString();
            };
            const std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
            const auto showIt = [&] {
                if (!phone) return app.hover(button);
                // The touch sequence is a temporary that sends its events when it is destroyed at
                // the end of the statement, so no explicit commit is needed.
                QTest::touchEvent(app.window(), touchscreen.get()).press(0, app.centreOf(button));
            };
            const auto leaveIt = [&] {
                if (!phone) return app.hover(QPoint(app.window()->width() / 2, app.window()->height() - 10));
                QTest::touchEvent(app.window(), touchscreen.get()).release(0, app.centreOf(button));
            };

            app.played().clear();
            showIt();
            // Polled because on the phone the tooltip appears only after the press has been held
            // for a while.
            QTRY_COMPARE_WITH_TIMEOUT(shownTitle(), QStringLiteral("Reason"), appTimeoutMs);
            QCOMPARE(app.played(), QStringList{});
            leaveIt();
            QVERIFY(!tooltips->isShown());

            // The binding gives the button an action, which enables it; from here the ordinary
            // tooltip replaces the reason.
            probe->setProperty("reasonedOn", true);
            // A second touch this soon would be a double tap, which the button does not take as a press.
            if (phone) QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
            showIt();
            QTRY_COMPARE_WITH_TIMEOUT(shownTitle(), QStringLiteral("Ordinary"), appTimeoutMs);
            leaveIt();
        }
    }

    // Qt may tell the control under the pointer that it entered before telling the previous one
    // that the pointer left: the leaving control must not take the new tooltip away.
    void theNextControlKeepsItsTooltipWhateverTheOrderOfEnterAndLeave() {
        // Calls the two hover states directly instead of moving the pointer, because that is the
        // way to fix the order: second entered, then first left.
        AppInstance app({.savedPlayerName = "Tess"});
        const auto probe = placeProbe(app);
        QVERIFY(probe);
        auto* first = app.item("enabledButton")->findChild<GameButtonState*>();
        auto* second = app.item("topLeftChip")->findChild<GameButtonState*>();
        QVERIFY(first && second);
        TooltipProvider* tooltips = app.root().tooltips();

        first->setHovered(true);
        // The component's address identifies whose tooltip is shown; a later difference proves
        // that the second control has taken over.
        const QQmlComponent* firstTooltip = tooltips->content();
        second->setHovered(true);
        first->setHovered(false);
        QVERIFY(tooltips->isShown());
        QVERIFY(tooltips->content() != firstTooltip);
        // The control that owns the current tooltip does take it away when it is left.
        second->setHovered(false);
        QVERIFY(!tooltips->isShown());
    }

    // Setting present to false makes the Loader destroy the button under a resting pointer. The
    // handler appends to a string that lives on the probe, so the record outlasts the button.
    void aControlRemovedWhileHoveredEndsItsHover() {
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(app.isReady() && app.waitForMainMenu());
        auto probe = app.addOverlay(R"(
import QtQuick
import Vorrald
Item {
    id: probe
    width: parent.width
    height: parent.height
    property bool present: true
    property string hovers
    Loader {
        active: probe.present
        sourceComponent: GameSurfaceButton {
            objectName: "passingButton"
            x: 800; y: 500; width: 200
            text: "Here"
            action: function() {}
            tooltip: Component { GameTooltip { titleText: "Here" } }
            onHover: (entered) => probe.hovers += entered ? "in " : "out "
        }
    }
}
)");
        QVERIFY(probe);
        app.hover(app.item("passingButton"));
        QCOMPARE(probe->property("hovers").toString(), QStringLiteral("in "));
        QVERIFY(app.root().tooltips()->isShown());

        probe->setProperty("present", false);
        // The Loader may delete its item a little later, so wait until the lookup by name finds
        // nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!app.item("passingButton"), appTimeoutMs);
        // One entry and one exit: the removal reports the end of the hover exactly once.
        QCOMPARE(probe->property("hovers").toString(), QStringLiteral("in out "));
        QVERIFY(!app.root().tooltips()->isShown());
    }

    void phoneShowsTheTooltipWhilePressed() {
        AppInstance app({.formFactor = FormFactor::phone, .windowSize = QSize(540, 1170), .savedPlayerName = "Tess"});
        const auto probe = placeProbe(app);
        QVERIFY(probe);
        QQuickItem* button = app.item("enabledButton");
        TooltipProvider* tooltips = app.root().tooltips();
        // The test owns the device Qt Test makes for it.
        const std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());

        // A finger does not hover: the tooltip waits for the press to be held.
        app.played().clear();
        QTest::touchEvent(app.window(), touchscreen.get()).press(0, app.centreOf(button));
        // The press sound comes at once, and the hover sound heard with a mouse is absent.
        QCOMPARE(app.played(), QStringList{"click_08.wav"});
        QTRY_VERIFY_WITH_TIMEOUT(tooltips->isShown(), appTimeoutMs);
        QTest::touchEvent(app.window(), touchscreen.get()).release(0, app.centreOf(button));
        QVERIFY(!tooltips->isShown());
        // Holding the press long enough to see the tooltip does not cancel the tap; the release
        // still runs the action once.
        QCOMPARE(probe->property("taps").toInt(), 1);
    }
};

// Checks tooltip geometry in render units against positions worked out from the control's own
// rectangle, across window sizes, forced aspect ratios and interface scaling.
class TooltipTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensBesideItsControlTowardTheMiddle_data() {
        QTest::addColumn<QSize>("windowSize");
        // 0 leaves the ratio to the window.
        QTest::addColumn<double>("aspectRatio");
        QTest::addColumn<double>("uiScaling");
        QTest::addColumn<QString>("chip");

        // Two chips times five viewports give ten rows. Forcing 4:3 on a 1920 by 1080 window uses
        // a width of 1440 and leaves 480 for the side bars; 16:9 on a square window leaves bars
        // above and below.
        for (const char* chip : {"topLeftChip", "bottomRightChip"}) {
            QTest::addRow("%s, window at render size", chip) << QSize(1920, 1080) << 0.0 << 1.0 << chip;
            QTest::addRow("%s, half-size window", chip) << QSize(960, 540) << 0.0 << 1.0 << chip;
            QTest::addRow("%s, bars at the sides", chip) << QSize(1920, 1080) << 4.0 / 3 << 1.0 << chip;
            QTest::addRow("%s, bars above and below", chip) << QSize(1000, 1000) << 16.0 / 9 << 1.0 << chip;
            QTest::addRow("%s, interface scaled up", chip) << QSize(1600, 900) << 0.0 << 1.25 << chip;
        }
    }

    void opensBesideItsControlTowardTheMiddle() {
        QFETCH(QSize, windowSize);
        QFETCH(double, aspectRatio);
        QFETCH(double, uiScaling);
        QFETCH(QString, chip);
        AppInstance app({.windowSize = windowSize, .savedPlayerName = "Tess"});
        const auto probe = placeProbe(app);
        QVERIFY(probe);

        // The options in force after start-up, with this viewport.
        Options options = app.root().optionsHolder().options();
        // Zero from the table becomes an empty optional, so no ratio is forced.
        options.aspectRatio = aspectRatio > 0 ? std::optional(aspectRatio) : std::nullopt;
        options.uiScaling = uiScaling;
        // The update runs detached and nothing here awaits its result, so its effect is watched
        // for through the media query below.
        startDetached(app.root().optionsHolder().updateOptions(options), app.root().logger(), "test");
        const MediaQuery expected = MediaQuery::of(windowSize, options.aspectRatio, uiScaling, FormFactor::desktop);
        GameMediaQueryProvider* media = app.root().mediaQuery();
        // Both the width and the scaling must have arrived before anything is measured; otherwise
        // the rectangle would come from the old layout.
        QTRY_VERIFY_WITH_TIMEOUT(near(media->renderWidth(), expected.renderSize.width()) &&
                                     near(media->viewportScaling(), expected.viewportScaling),
                                 appTimeoutMs);

        QQuickItem* control = app.item(chip);
        QVERIFY(app.waitUntilStill(control));
        app.hover(control);
        TooltipProvider* tooltips = app.root().tooltips();
        QVERIFY(tooltips->isShown());

        // Mapped to the render surface so that the rectangle is in the same units as the
        // provider's placement, whatever the window scaling or bars.
        const QRectF rect = control->mapRectToItem(app.renderSurface(), QRectF(0, 0, control->width(), control->height()));
        const bool upperLeft = chip == QStringLiteral("topLeftChip");
        // The gap is 8 units on the side facing the middle. A right edge at 220 puts the tooltip
        // at 228; a left edge at 1600 with a tooltip 300 wide puts it at 1600 - 8 - 300 = 1292.
        const double x = upperLeft ? rect.right() + 8 : rect.left() - 8 - tooltips->width();
        // For the lower chip this is the line on which the tooltip's bottom edge rests, not its
        // top.
        const double y = upperLeft ? rect.top() : rect.bottom();
        QCOMPARE(tooltips->alignBottom(), !upperLeft);
        QVERIFY2(near(tooltips->placedX(), x), qPrintable(QStringLiteral("x %1, not %2").arg(tooltips->placedX()).arg(x)));
        QVERIFY2(near(tooltips->placedY(), y), qPrintable(QStringLiteral("y %1, not %2").arg(tooltips->placedY()).arg(y)));

        // The overlay draws it there, its bottom edge on the line in the lower half.
        QQuickItem* layer = app.item("tooltipLayer");
        QVERIFY(layer->isVisible());
        // The content gets its height from layout, and the bottom edge cannot be checked while
        // that is still 0.
        QTRY_VERIFY_WITH_TIMEOUT(layer->height() > 0, appTimeoutMs);
        QVERIFY(near(layer->x(), x));
        QVERIFY(near(upperLeft ? layer->y() : layer->y() + layer->height(), y));
    }
};

// Views that pulse share one animation, which runs only while one of them reads it.
class PulseTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Creating an item that binds to the pulse starts the shared animation, and destroying that
    // item stops it again.
    void thePulseRunsOnlyWhileAViewReadsIt() {
        AppInstance app({.savedPlayerName = "Tess"});
        QVERIFY(app.waitForMainMenu());
        GlobalAnimationProvider* pulse = app.root().animation();
        QVERIFY(!pulse->isRunning());

        auto reader = app.addOverlay(R"(
import QtQuick
import Vorrald
Rectangle { width: 10; height: 10; opacity: pulse.value; Pulse { id: pulse } }
)");
        QVERIFY(reader);
        QVERIFY(pulse->isRunning());
        // The reader's opacity is bound to the pulse, so a value above 0.1 shows that the
        // animation's value reaches the view, beyond merely being marked as running.
        QTRY_VERIFY_WITH_TIMEOUT(reader->opacity() > 0.1, appTimeoutMs);

        reader.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!pulse->isRunning(), appTimeoutMs);
    }
};

// The classes use Q_OBJECT inside a source file, so the generated moc file has to be included
// after them, at the end.
VORRALD_TEST_CASE(ControlsTest)
VORRALD_TEST_CASE(PulseTest)
VORRALD_TEST_CASE(TooltipTest)
#include "controls_test.moc"
