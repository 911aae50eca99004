/*
 * Drives the options, catalog, help and credits screens in a running application and compares them
 * with what a player should see and what should be saved. Each test builds its own AppInstance
 * from a saved profile, opens a screen and finds items by object name. Results are read back from
 * item properties, the options in force, the recorded volumes and the profile on disk. Screens
 * animate and files are written later, so the tests wait for an item to be still before a click
 * that depends on its place, and poll where a result may lag.
 */
#include <QAccessible>
#include <QFile>
#include <QTest>
#include <functional>

#include "support/app_instance.h"
#include "support/shown_items.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;

namespace {

// Reads the item's own `isEnabled` property, not Qt Quick's `enabled`. The item must exist, as the
// pointer is used directly. A property that does not exist also reads as false, so it takes the
// checks for true to prove that a button really has it.
bool isEnabled(AppInstance& app, const QString& objectName) {
    return app.item(objectName)->property("isEnabled").toBool();
}

// Opens the file anew on each call, so polling sees later writes. A file that cannot be opened
// gives empty text, which lets a poll go on until its timeout.
QByteArray profileText(AppInstance& app) {
    QFile file(app.saveFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Clicks the slider of that volume at a fraction of its width.
void clickSlider(AppInstance& app, const QString& field, double fraction) {
    QQuickItem* slider = app.item("slider-" + field);
    // The click needs window pixels, so the point is mapped out of the slider's own coordinates
    // and then rounded. Half of a 333 pixel slider is 166.5; a click on pixel 167 means about
    // 0.5015, which is why the tests allow a difference of 0.01.
    const QPointF at = slider->mapToScene({slider->width() * fraction, slider->height() / 2});
    QTest::mouseClick(app.window(), Qt::LeftButton, {}, at.toPoint());
}

}  // namespace

// The catalog, options, help and credits screens.
class MenuScreensTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void optionsTakeEffectOnlyWhenSavedAndSurviveARestart() {
        // Lives outside both blocks: the first AppInstance has to be destroyed before the second
        // starts, and only this text passes from one to the other.
        QByteArray savedProfile;
        {
            AppInstance app({.savedPlayerName = "Opal", .managesWindow = true});
            QVERIFY(app.openMenuScreen("options"));
            QVERIFY(app.waitUntilStill(app.item("saveChanges")));
            QVERIFY(!isEnabled(app, "saveChanges"));
            QVERIFY(!isEnabled(app, "discardChanges"));
            QVERIFY(isEnabled(app, "resetToDefault"));

            // A slider moved enables both; moved back to the exact value it had, it disables them.
            clickSlider(app, "masterVolume", 0.5);
            QTRY_VERIFY(isEnabled(app, "saveChanges"));
            QVERIFY(isEnabled(app, "discardChanges"));
            QVERIFY(qAbs(app.item("slider-masterVolume")->property("value").toDouble() - 0.5) < 0.01);
            // The buttons go off only if the slider turns a point just short of its right end into
            // exactly the volume it started with. A value that is merely close would still count
            // as an edit.
            clickSlider(app, "masterVolume", 0.999);
            QTRY_VERIFY(!isEnabled(app, "saveChanges"));
            QVERIFY(!isEnabled(app, "discardChanges"));

            // Nothing takes effect before "Save changes".
            clickSlider(app, "masterVolume", 0.5);
            app.click(app.item("choice-Windowed"));
            app.click(app.item("choice-Small"));
            app.click(app.item("choice-Disabled"));
            // Seeing the choice selected first proves that the clicks have begun to reach the
            // screen. Without that wait, the unchanged window and options below could simply mean
            // that nothing had happened yet.
            QTRY_VERIFY(app.item("choice-Windowed")->property("selected").toBool());
            QCOMPARE(app.window()->visibility(), QWindow::FullScreen);
            QCOMPARE(app.root().optionsHolder().options(), Options{});

            app.click(app.item("saveChanges"));
            QTRY_VERIFY(!isEnabled(app, "saveChanges"));
            QVERIFY(!isEnabled(app, "discardChanges"));
            const Options applied = app.root().optionsHolder().options();
            QCOMPARE(applied.windowMode, WindowMode::windowed);
            QCOMPARE(applied.uiScaling, 0.8);
            QVERIFY(qAbs(applied.masterVolume - 0.5) < 0.01);
            QVERIFY(!applied.screenTransitions);
            QTRY_VERIFY(app.window()->visibility() != QWindow::FullScreen);
            // The volumes multiply: a master of 0.5 gives 0.5 * 0.75 = 0.375 for the click, and
            // the music is scaled by its own factor on top. The applied value is used rather than
            // 0.5, since the slider may be slightly off.
            QCOMPARE(app.volumes().value("click_08.wav"), applied.masterVolume * 0.75);
            QCOMPARE(app.volumes().value(QString::fromUtf8(AudioService::musicFile)),
                     applied.masterVolume * 0.75 * AudioService::musicVolumeFactor);
            // Matches the raw text, so it depends on the profile being written without spaces
            // around the colon.
            QTRY_VERIFY_WITH_TIMEOUT(profileText(app).contains("\"windowMode\":\"windowed\""), appTimeoutMs);

            // Discarding drops the edits and leaves the options in force alone.
            app.click(app.item("choice-Large"));
            QTRY_VERIFY(isEnabled(app, "discardChanges"));
            app.click(app.item("discardChanges"));
            // The selection falls back to Small, the size saved above, which shows that discarding
            // returns to the options in force.
            QTRY_VERIFY(app.item("choice-Small")->property("selected").toBool());
            QVERIFY(!app.item("choice-Large")->property("selected").toBool());
            QCOMPARE(app.root().optionsHolder().options().uiScaling, 0.8);
            // Taken only after the wait above has seen the save on disk; any earlier and the
            // second instance could start from the old options.
            savedProfile = profileText(app);
        }
        {
            // A restart reads them back; "Reset to default" applies and writes the defaults.
            AppInstance app({.saveFileText = savedProfile, .managesWindow = true});
            QVERIFY(app.openMenuScreen("options"));
            QCOMPARE(app.root().optionsHolder().options().windowMode, WindowMode::windowed);
            QVERIFY(qAbs(app.root().optionsHolder().options().masterVolume - 0.5) < 0.01);
            QVERIFY(app.item("choice-Windowed")->property("selected").toBool());
            QVERIFY(app.item("choice-Disabled")->property("selected").toBool());
            QVERIFY(app.waitUntilStill(app.item("resetToDefault")));
            app.click(app.item("resetToDefault"));
            // No click on "Save changes" comes in between: the reset alone must change the
            // options, the window and the file.
            QTRY_COMPARE(app.root().optionsHolder().options(), Options{});
            QTRY_COMPARE(app.window()->visibility(), QWindow::FullScreen);
            QTRY_VERIFY_WITH_TIMEOUT(profileText(app).contains("\"windowMode\":\"fullscreen\""), appTimeoutMs);
            QVERIFY(app.item("choice-Fullscreen")->property("selected").toBool());
            QVERIFY(app.item("choice-Auto")->property("selected").toBool());
            QVERIFY(!isEnabled(app, "saveChanges"));
        }
    }

    void optionsOnAPhoneHaveNoDisplaySection() {
        AppInstance app({.formFactor = FormFactor::phone, .windowSize = {540, 1170}, .savedPlayerName = "Opal"});
        QVERIFY(app.openMenuScreen("options"));
        QQuickItem* screen = app.page("screen");
        QVERIFY(shownItems(screen, "displaySection").isEmpty());
        // These counts also show that the screen has loaded, so the missing display section is not
        // just an empty page.
        QCOMPARE(shownItems(screen, "slider-musicVolume").size(), 1);
        QCOMPARE(shownItems(screen, "choice-Enabled").size(), 1);
        QCOMPARE(shownItems(screen, "resetToDefault").size(), 1);
        QVERIFY(shownItems(screen, "choice-Auto").isEmpty());
    }

    void optionsControlsAreNamedForScreenReaders() {
        AppInstance app({.savedPlayerName = "Opal"});
        QVERIFY(app.openMenuScreen("options"));
        QStringList names;
        walkShown(app.page("screen"), [&](QQuickItem* item) {
            const QString name = accessibleNameOf(item);
            // Static text is left out, so a label reading "Master volume" cannot stand in for a
            // slider that has no name of its own. The name is tested first, so the role is asked
            // only of items that have one.
            if (!name.isEmpty() && QAccessible::queryAccessibleInterface(item)->role() != QAccessible::StaticText)
                names << name;
        });
        // Order, repeats and further names do not matter; a failure prints the name that is
        // absent.
        for (const char* expected : {"Back", "Display", "Fullscreen", "Windowed", "Auto", "16:9", "16:10", "4:3", "Small",
                                     "Medium", "Large", "Master volume", "Effects volume", "Music volume", "Enabled",
                                     "Disabled", "Save changes", "Discard changes", "Reset to default"})
            QVERIFY2(names.contains(expected), expected);
    }

    void catalogShowsTheChosenKindAndItsMoves() {
        AppInstance app({.savedPlayerName = "Opal"});
        QVERIFY(app.openMenuScreen("catalog"));
        QQuickItem* screen = app.page("screen");
        QVERIFY(shownItems(screen, "pieceDetails").isEmpty());
        QVERIFY(shownItems(screen, "movePattern").isEmpty());
        QCOMPARE(shownItems(screen, "catalogEffect-Damage").size(), 1);

        // The Princess reaches 5 tiles out; the King 1.
        QQuickItem* princess = app.item("catalogKind-Princess");
        QVERIFY(app.waitUntilStill(princess));
        app.click(princess);
        QTRY_COMPARE(shownItems(screen, "pieceDetails").size(), 1);
        // The grid is centred on the piece, so a reach of 5 gives 5 + 1 + 5 = 11 tiles a side.
        QTRY_COMPARE(app.item("movePatternGrid")->property("side").toInt(), 11);
        QVERIFY(princess->property("selected").toBool());
        QCOMPARE(app.item("pieceName", app.item("pieceDetails"))->property("text").toString(), "Princess");

        app.click(app.item("catalogKind-King"));
        // By reach alone the King's grid would be 1 + 1 + 1 = 3 tiles a side. It is 7, so the grid
        // keeps more room around a short reach.
        QTRY_COMPARE(app.item("movePatternGrid")->property("side").toInt(), 7);
        QVERIFY(!princess->property("selected").toBool());

        // The chosen kind again: nothing chosen.
        app.click(app.item("catalogKind-King"));
        QTRY_VERIFY(shownItems(screen, "pieceDetails").isEmpty());
        QVERIFY(shownItems(screen, "movePattern").isEmpty());
    }

    void helpAndCreditsSayWhatTheyShould() {
        AppInstance app({.savedPlayerName = "Opal"});
        QVERIFY(app.openMenuScreen("help"));
        QStringList headings;
        for (QQuickItem* heading : shownItems(app.page("screen"), "lessonHeading")) headings << heading->property("text").toString();
        // On a desktop, a fifth lesson lists the keys.
        QCOMPARE(headings,
                 (QStringList{"Defend the king", "Bolster your ranks", "Afflict and Support", "Race the board", "Keys"}));
        const QList<QQuickItem*> lessons = shownItems(app.page("screen"), "lessonText");
        // Has to precede the indexing below: a failed QCOMPARE leaves the test, so lessons[1] and
        // lessons[2] are read only when they exist.
        QCOMPARE(lessons.size(), 5);
        // Effect chips without a strength: only their names; a leading line feed starts a line.
        QVERIFY2(accessibleNameOf(lessons[2]).contains("such as: Damage Heal Shield\nto others more complex: Protected "
                                                       "Poison Thorned Curse.\nOnly enemy pieces"),
                 qPrintable(accessibleNameOf(lessons[2])));
        QCOMPARE(accessibleNameOf(lessons[1]),
                 "You can upgrade most things you own, ranging from pieces to the shop or inventory themselves\nYou "
                 "can merge multiple pieces of the same type in the inventory to obtain better variants.");

        QVERIFY(app.menu()->metaObject()->invokeMethod(app.menu(), "back"));
        // Help and credits both appear as the page "screen". Unless help is gone first, the wait
        // for an opaque page could be met by help instead of credits.
        QTRY_VERIFY(!app.page("screen"));
        QMetaObject::invokeMethod(app.menu(), "setScreen", Q_ARG(QString, "credits"));
        QTRY_VERIFY(app.isPageOpaque("screen"));
        const QList<QQuickItem*> blocks = shownItems(app.page("screen"), "creditBlock");
        QCOMPARE(blocks.size(), 4);
        QStringList lines;
        for (QQuickItem* line : shownItems(blocks[1], "creditLine")) lines << line->property("text").toString();
        QCOMPARE(lines, (QStringList{"Font Awesome Icons", "RPG Awesome"}));
        QCOMPARE(shownItems(blocks[0], "creditLine").first()->property("text").toString(), "The Vorrald developers");
    }
};

// A Q_OBJECT class defined in a .cpp file needs its generated moc code included after it, or its
// meta-object is undefined at link time.
VORRALD_TEST_CASE(MenuScreensTest)
#include "menu_screens_test.moc"
