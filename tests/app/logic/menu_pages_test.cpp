/*
 * Checks which menu pages are stacked for a given state, and that the screen table agrees with the
 * enum used by QML. The page lists run from the bottom of the stack to the top, with the main menu
 * first in each. The table test keeps the unreadable-profile flag false, and the last test covers
 * the cases where it is true.
 */
#include <QMetaEnum>
#include <QTest>

#include "providers/menu_pages.h"
#include "providers/menu_provider.h"
#include "support/test_registry.h"

using namespace vorrald;

// Lets a test table store a MenuOption. The macro has to stand at global scope, before the type is
// first used in a column.
Q_DECLARE_METATYPE(vorrald::MenuOption)

class MenuPagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stacksThePagesFromTheState_data() {
        QTest::addColumn<MenuOption>("screen");
        QTest::addColumn<bool>("startupDone");
        QTest::addColumn<bool>("hasProfile");
        QTest::addColumn<bool>("isSaving");
        QTest::addColumn<QStringList>("pages");

        // The intro appears whenever there is no profile. Loading lies above it while start-up
        // runs or a first profile is being saved.
        QTest::newRow("start-up running, no profile yet")
            << MenuOption::menu << false << false << false << QStringList{"menu", "intro", "loading"};
        QTest::newRow("start-up running with a profile")
            << MenuOption::menu << false << true << false << QStringList{"menu", "loading"};
        QTest::newRow("no profile") << MenuOption::menu << true << false << false << QStringList{"menu", "intro"};
        QTest::newRow("creating the profile")
            << MenuOption::menu << true << false << true << QStringList{"menu", "intro", "loading"};
        QTest::newRow("main menu") << MenuOption::menu << true << true << false << QStringList{"menu"};
        // Saving shows the loading page only when there is no profile yet, so an existing one is
        // saved without covering the menu.
        QTest::newRow("saving an existing profile") << MenuOption::menu << true << true << true << QStringList{"menu"};
        QTest::newRow("screen chosen") << MenuOption::options << true << true << false << QStringList{"menu", "options"};
        QTest::newRow("screen chosen while saving")
            << MenuOption::statistics << true << true << true << QStringList{"menu", "statistics"};
        // The intro lies above the chosen screen, not in its place.
        QTest::newRow("screen chosen, no profile")
            << MenuOption::credits << true << false << false << QStringList{"menu", "credits", "intro"};
    }

    void stacksThePagesFromTheState() {
        QFETCH(MenuOption, screen);
        QFETCH(bool, startupDone);
        QFETCH(bool, hasProfile);
        QFETCH(bool, isSaving);
        QFETCH(QStringList, pages);
        QCOMPARE(menuPages(screen, startupDone, hasProfile, isSaving, false), pages);
    }

    // QML tells the screens apart by MenuProvider's enum: each entry's must be its own screen's.
    void eachScreenIsNamedByItsKey() {
        const QMetaEnum screens = QMetaEnum::fromType<MenuProvider::Screen>();
        for (const MenuScreenEntry& entry : menuScreens()) {
            const MenuScreenView view = MenuProvider::screenEntry(entry.key);
            // Case is ignored. A value the enum doesn't have gives a null name, which becomes an
            // empty string and fails the comparison.
            QCOMPARE(QString::fromLatin1(screens.valueToKey(int(view.screen))).toLower(), entry.key.toLower());
        }
        // An unknown key is answered with an entry whose page is empty.
        QCOMPARE(MenuProvider::screenEntry("nowhere").page, QString());
    }

    void aProfileKeptInPlaceIsToldInsteadOfTheIntro() {
        // No new profile may be written over it, so the intro is not offered.
        QCOMPARE(menuPages(MenuOption::menu, true, false, false, true), (QStringList{"menu", "unreadableProfile"}));
        QCOMPARE(menuPages(MenuOption::menu, false, false, false, true),
                 (QStringList{"menu", "unreadableProfile", "loading"}));
    }
};

VORRALD_TEST_CASE(MenuPagesTest)
#include "menu_pages_test.moc"
