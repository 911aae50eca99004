/*
 * Plays rounds on the real game screen and checks that board, shop, inventory, selection and turns
 * show what the round holds. Input goes in as clicks, drags and keys or through the session's
 * models, and results are read back from accessible names, from the list models and, through
 * RoundSessionAccess, from the round's own state. Tests open a RoundOnScreen first; after an
 * action they let it settle before comparing, because the views catch up with the round through
 * the event loop. Where a test changes the round's state directly, it calls refresh so that the
 * models follow.
 */
#include <QAccessible>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <sstream>
#include <memory>
#include <vector>

#include "content/player_family_pieces.h"
#include "kinds/kind.h"
#include "game/piece_view.h"
#include "game/round_session_access.h"
#include "model/piece.h"
#include "round/headless_round.h"
#include "keeping/round_replay.h"
#include "util/logger.h"
#include "support/app_instance.h"
#include "support/round_on_screen.h"
#include "support/test_registry.h"

using namespace vorrald;
using namespace vorrald::testing;

// Each test opens its own round, so pawns, pieces and turn counts start from the same opening
// position; the private helper at the end stocks a shop whose first piece uses up the opening 3
// pawns.
class GameScreenTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Many checks find items by accessible name, so accessibility is switched on before the first
    // window opens.
    void initTestCase() { QAccessible::setActive(true); }

    // Pins the opening position: the visible board, the King at the origin, the prices and the
    // open and locked slots.
    void aNewRoundShowsTheBoardAndTheBars() {
        RoundOnScreen round;
        QVERIFY(round.open());
        // An extent of 3 runs from -3 to 3 on both axes, so 7 times 7 gives 49 tiles.
        QCOMPARE(round.session->board()->tiles()->count(), 49);
        // Coordinates may be negative, hence the optional minus signs; the count shows that each
        // tile is named for screen readers too.
        QCOMPARE(round.named(QRegularExpression("^Tile -?\\d+, -?\\d+: ")).size(), 49);
        QVERIFY(round.accessibleName(round.tile(0, 0)).startsWith("Tile 0, 0: King, "));
        QCOMPARE(round.accessibleName(round.tile(3, 3)), QStringLiteral("Tile 3, 3: empty"));
        // The corners of the visible area are rounded, inner tiles are square.
        QCOMPARE(round.session->board()->tiles()->value(round.session->board()->tiles()->indexOf("-3,-3"), "corners").toInt(), 1);
        // Tiles are keyed by "x,y" in the model, so a row is found by its key rather than by
        // assuming an order.
        QCOMPARE(round.session->board()->tiles()->value(round.session->board()->tiles()->indexOf("0,0"), "corners").toInt(), 0);
        QCOMPARE(round.session->board()->tiles()->value(round.session->board()->tiles()->indexOf("3,0"), "outer").toBool(), true);

        // Names such as "+3 / turn" and "Shop (Lv. 1)" contain pattern characters, so they are
        // escaped. The anchors keep "Pawns: 3" from also matching "Pawns: 30", and exactly one
        // item may carry each name.
        for (const char* name : {"Shop (Lv. 1)", "Upgrade shop, 3 pawns", "Reroll, 3 pawns", "Inventory (Lv. 0)",
                                 "Upgrade inventory, 3 pawns", "Pawns: 3", "+3 / turn", "Begin turn", "Pause", "Turn 0"})
            QVERIFY2(round.named(QRegularExpression("^" + QRegularExpression::escape(name) + "$")).size() == 1, name);
        // Comparing the whole list also proves that slots 1 and 2 are neither locked nor empty;
        // the next check finds them filled and priced.
        QCOMPARE(round.names(QRegularExpression("^Shop slot \\d: (locked|empty)$")),
                 (QStringList{"Shop slot 3: locked", "Shop slot 4: locked", "Shop slot 5: locked"}));
        QCOMPARE(round.named(QRegularExpression("^Shop slot [12]: .+, \\d+ pawns$")).size(), 2);
        QCOMPARE(round.names(QRegularExpression("^Inventory slot")),
                 (QStringList{"Inventory slot 1: empty", "Inventory slot 2: empty", "Inventory slot 3: locked",
                              "Inventory slot 4: locked", "Inventory slot 5: locked", "Inventory slot 6: locked"}));
        QCOMPARE(round.session->board()->extent(), 3);
        // The King may move to the free tiles around him.
        QTRY_VERIFY(round.item("kingTarget-1,0") && round.item("kingTarget--1,-1"));
    }

    // The whole purchase by hand: the piece leaves the shop, appears on the tile, and its price of
    // 3 takes the player from 3 pawns to 0.
    void buyingByDragOntoTheBoard() {
        RoundOnScreen round;
        QVERIFY(round.open());
        stockCheapShop(round);
        // The round itself names the legal tiles, so the test does not repeat the placement rule.
        const Coord target = RoundSessionAccess::round(*round.session).getPiecePlacementCoords().front();
        // Read before the drag, because the purchase empties the slot.
        const QString kind = QString::fromStdString(RoundSessionAccess::round(*round.session).state().shop.slots[0]->data->name);

        round.drag(round.centreOfShopSlot(0), round.centreOfTile(target));
        QVERIFY(round.settle());
        // The tile's name follows once the views have caught up, so it is polled.
        QTRY_VERIFY(round.accessibleName(round.tile(target.x, target.y)).startsWith(
            QStringLiteral("Tile %1, %2: %3, ").arg(target.x).arg(target.y).arg(kind)));
        QCOMPARE(round.session->currency()->pawns(), 0);
        QVERIFY(round.named(QRegularExpression("^Pawns: 0$")).size() == 1);
        QCOMPARE(round.pawnNotifications(), 1);
        QCOMPARE(round.accessibleName(round.item("shopSlot-0")), QStringLiteral("Shop slot 1: empty"));
        // Each notification lives about a second.
        QTRY_COMPARE_WITH_TIMEOUT(round.pawnNotifications(), 0, 3000);
    }

    // The piece's own view follows the pointer from the first drag on (it loads with that drag).
    void theDraggedPieceFollowsThePointer() {
        RoundOnScreen round;
        QVERIFY(round.open());
        stockCheapShop(round);
        // Nothing is loaded before the first drag, so that first drag also covers the loading of
        // the view.
        QVERIFY(!round.item("draggedPiece"));
        const QPoint from = round.centreOfShopSlot(0);
        const QPoint to = round.centreOfTile({3, 3});
        QPoint pointer = from;
        QTest::mousePress(round.app.window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 6; ++step) {
            // Six steps of a twelfth stop the pointer halfway: from (100, 900) towards (700, 300)
            // it ends at (400, 600). The button is still down there, so the piece can be measured
            // in mid-drag.
            pointer = from + (to - from) * step / 12;
            QTest::mouseMove(round.app.window(), pointer);
            // The short wait lets the event loop deliver each move and load the view.
            QTest::qWait(10);
        }
        QQuickItem* dragged = round.item("draggedPiece");
        QVERIFY(dragged && dragged->isVisible());
        // Two pixels in total are allowed for rounding between item centres and whole window
        // pixels.
        QVERIFY2((round.app.centreOf(dragged) - pointer).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("piece at %1,%2, pointer at %3,%4")
                                .arg(round.app.centreOf(dragged).x())
                                .arg(round.app.centreOf(dragged).y())
                                .arg(pointer.x())
                                .arg(pointer.y())));
        QTest::mouseRelease(round.app.window(), Qt::LeftButton, {}, pointer);
        QVERIFY(round.settle());
        // The same item is read after the drop: the view stays loaded and merely turns invisible.
        QTRY_VERIFY(!dragged->isVisible());
    }

    // A refused drop must cost nothing: the pawns, the shop slot and the board are compared after
    // each attempt.
    void aRefusedDropChangesNothing() {
        RoundOnScreen round;
        QVERIFY(round.open());
        stockCheapShop(round);
        const QString before = round.accessibleName(round.item("shopSlot-0"));
        // A tile far from every placement tile, and the King's own tile.
        for (const Coord target : {Coord{3, 3}, Coord{0, 0}}) {
            round.drag(round.centreOfShopSlot(0), round.centreOfTile(target));
            QVERIFY(round.settle());
            QCOMPARE(round.session->currency()->pawns(), 3);
            QCOMPARE(round.accessibleName(round.item("shopSlot-0")), before);
            // The King is still the one piece on the board.
            QCOMPARE(RoundSessionAccess::round(*round.session).state().board.pieces().size(), 1u);
        }
        // A piece the player cannot afford cannot even be picked up.
        RoundSessionAccess::round(*round.session).state().pawns = 2;
        // The state was changed behind the session's back, so the models learn of the 2 pawns
        // through this refresh.
        round.session->refresh();
        // The target is an empty, unlocked slot, which leaves the price of 3 against 2 pawns as
        // the reason for the refusal.
        round.drag(round.centreOfShopSlot(0), round.centreOfInventorySlot(0));
        QVERIFY(round.settle());
        QCOMPARE(round.accessibleName(round.item("inventorySlot-0")), QStringLiteral("Inventory slot 1: empty"));
        QVERIFY(!round.item("shopSlot-0")->isEnabled());
    }

    // Buys the same rook into one slot again and again until the stored piece has gained a rank.
    void buyingIntoTheInventoryAndMergingPromotes() {
        RoundOnScreen round;
        QVERIFY(round.open());
        const auto& rook = kind<PlayerRook1PieceData>();
        int bought = 0;
        // Identical pieces dropped on one slot merge there until they rank up.
        while (!RoundSessionAccess::round(*round.session).state().inventory.slots[0] ||
               RoundSessionAccess::round(*round.session).state().inventory.slots[0]->data->asPlayerKind()->rank == 0) {
            // Caps the loop, so that a merge which never ranks up fails the test instead of
            // running on.
            QVERIFY(bought < 6);
            // Restocking before each purchase supplies the same kind again and enough pawns, so
            // neither runs out.
            round.stockShop(rook, 30);
            round.drag(round.centreOfShopSlot(0), round.centreOfInventorySlot(0));
            QVERIFY(round.settle());
            ++bought;
        }
        // The first purchase fills the slot and three more merge into it, which makes four for
        // rank 1.
        QCOMPARE(bought, 4);
        QTRY_COMPARE(round.session->inventory()->slotModel()->value(0, "piece").value<PieceView>().rank(), 1);
        const QString stored = round.session->inventory()->slotModel()->value(0, "pieceId").toString();
        QVERIFY(round.accessibleName(round.item("inventorySlot-0")).startsWith("Inventory slot 1: "));
        // Dragging the stored piece onto its own slot is not acceptable there.
        QVERIFY(!round.session->inventory()->canStore(0, stored));
    }

    void theKingMovesOncePerPlanningPhase() {
        RoundOnScreen round;
        QVERIFY(round.open());
        QTRY_VERIFY(round.item("kingTarget-1,0"));
        QQuickItem* target = round.item("kingTarget-1,0");
        // A click is aimed at the target's current place, so the target has to stop moving first.
        QVERIFY(round.app.waitUntilStill(target));
        round.app.click(target);
        QVERIFY(round.settle());
        QTRY_VERIFY(round.accessibleName(round.tile(1, 0)).startsWith("Tile 1, 0: King, "));
        // The board follows the King; no more targets this planning phase.
        QCOMPARE(round.session->board()->centerX(), 1);
        // The target at 2,0 would be next to the King's new place, so its absence shows that his
        // move is spent rather than that the tile is out of reach.
        QTRY_VERIFY(!round.item("kingTarget-2,0"));
        // Tile 2,1 is diagonal to the King at 1,0, again within his reach, and clicking it must
        // still leave him where he is.
        round.app.click(round.tile(2, 1));
        QVERIFY(round.settle());
        QVERIFY(round.accessibleName(round.tile(1, 0)).startsWith("Tile 1, 0: King, "));
    }

    // Targets may come from a selection or from hovering, and the steps separate the two: select,
    // deselect with the pointer still on the piece, then move the pointer away.
    void selectingDeselectingAndHoveringShowTargets() {
        RoundOnScreen round;
        QVERIFY(round.open());
        // Counts the tiles on which some move is marked; the negated emptiness adds 1 for each of
        // them.
        const auto targets = [&] {
            int count = 0;
            for (int i = 0; i < round.session->board()->tiles()->count(); ++i)
                count += !round.session->board()->tiles()->value(i, "moves").toList().isEmpty();
            return count;
        };
        QCOMPARE(targets(), 0);
        // Board items are named after the piece's id, which is taken here from the tile the King
        // stands on.
        QQuickItem* king = round.item("piece-" + round.session->board()->tiles()->value(round.session->board()->tiles()->indexOf("0,0"), "pieceId").toString());
        QVERIFY(king);
        round.app.click(king);
        QTRY_VERIFY(round.item("pieceDetail"));
        QVERIFY(round.session->selection()->pieceId() != "");
        QVERIFY(targets() > 0);
        // The King's movement targets make way for his targets while he is selected.
        QVERIFY(!round.item("kingTarget-1,0"));
        // A second tap deselects; the pointer still on the King keeps his targets in view.
        round.app.click(king);
        QTRY_COMPARE(round.session->selection()->pieceId(), QString());
        QVERIFY(targets() > 0);
        // This spot is away from the King, so both reasons for showing his targets are gone and
        // his movement targets return.
        round.app.hover(QPoint(5, 500));
        QTRY_COMPARE(targets(), 0);
        QTRY_VERIFY(round.item("kingTarget-1,0"));

        // Selecting a board piece, then tapping a shop piece, previews the shop piece from the
        // board piece's tile.
        round.app.click(king);
        QTRY_VERIFY(round.session->selection()->pieceId() != "");
        // Collects the marks of all tiles in row order, so that two previews can be compared as a
        // whole.
        const auto shownMoves = [&] {
            QVariantList all;
            for (int i = 0; i < round.session->board()->tiles()->count(); ++i) all.push_back(round.session->board()->tiles()->value(i, "moves"));
            return all;
        };
        const QVariantList kingMoves = shownMoves();
        round.stockShop(kind<PlayerRook1PieceData>(), 3);
        round.app.click(round.item("shopSlot-0"));
        QTRY_VERIFY(round.session->selection()->pieceId() == round.session->shop()->slotModel()->value(0, "pieceId").toString());
        // Having some targets is not enough, since the King's could have stayed; the marks must
        // also differ from his.
        QTRY_VERIFY(targets() > 0 && shownMoves() != kingMoves);
    }

    // Each part of the screen has its own model and signals: a refresh that changes nothing
    // notifies nothing, and pawns spent reach the pawns and what they no longer afford, not the
    // board, the turns or the selection.
    void eachModelNotifiesOnlyWhatChanged() {
        RoundOnScreen round;
        QVERIFY(round.open());
        RoundSession& session = *round.session;
        // Brings the models up to date before the spies are attached, so that an earlier
        // difference is not counted.
        session.refresh();
        // A spy is a QObject and cannot be copied or moved, so the growing vector holds it by
        // pointer.
        struct Heard {
            const char* what;
            std::unique_ptr<QSignalSpy> spy;
        };
        std::vector<Heard> heard;
        const auto listen = [&](const char* what, const QObject* object, const char* signal) {
            heard.push_back({what, std::make_unique<QSignalSpy>(object, signal)});
        };
        listen("meta state", &session, SIGNAL(metaStateChanged()));
        listen("board layout", session.board(), SIGNAL(layoutChanged()));
        listen("cursor", session.board(), SIGNAL(cursorChanged()));
        listen("shop", session.shop(), SIGNAL(changed()));
        listen("inventory", session.inventory(), SIGNAL(changed()));
        listen("turn", session.turns(), SIGNAL(turnIndexChanged()));
        listen("pawns", session.currency(), SIGNAL(pawnsChanged()));
        listen("selection", session.selection(), SIGNAL(changed()));
        // Changes, insertions and removals in any of the list models share the one label "rows".
        for (KeyedListModel* model : {session.board()->tiles(), session.board()->pieces(), session.shop()->slotModel(),
                                      session.inventory()->slotModel(), session.turns()->queue(), session.turns()->chips()}) {
            listen("rows", model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>)));
            listen("rows", model, SIGNAL(rowsInserted(QModelIndex, int, int)));
            listen("rows", model, SIGNAL(rowsRemoved(QModelIndex, int, int)));
        }
        // Returns the labels heard since the last call, in the order they were registered and
        // without repeats, then clears the spies for the next step.
        const auto told = [&] {
            QStringList what;
            for (Heard& each : heard)
                if (!each.spy->isEmpty()) what.push_back(QString::fromLatin1(each.what));
            for (Heard& each : heard) each.spy->clear();
            what.removeDuplicates();
            return what;
        };

        session.refresh();
        QCOMPARE(told(), QStringList{});

        RoundSessionAccess::round(session).state().pawns = 0;
        session.refresh();
        // The order is that of the registrations above, not of the signals. Shop and inventory are
        // told because their prices can no longer be paid; the board, the turn and the selection
        // stay silent.
        QCOMPARE(told(), (QStringList{"shop", "inventory", "pawns", "rows"}));
        QCOMPARE(session.currency()->pawns(), 0);
        QVERIFY(!session.shop()->canReroll());
        QVERIFY(!session.shop()->slotModel()->value(0, "affordable").toBool());
    }

    // Samples a running turn: while a piece acts it is the selected one, yet it takes no input and
    // opens no detail view.
    void aTurnShowsTheActingPieceAndIgnoresThePointer() {
        RoundOnScreen round;
        QVERIFY(round.open());
        QQuickItem* begin = round.named(QRegularExpression("^Begin turn$")).value(0);
        QVERIFY(begin);
        round.app.click(begin);
        QTRY_VERIFY(round.session->running());
        bool sawActing = false;
        while (round.session->running()) {
            // There are moments in a turn when no piece is active, so the checks apply only when
            // one is.
            const BoardPiecePtr acting = RoundSessionAccess::round(*round.session).state().activePiece;
            if (acting) {
                sawActing = true;
                // The views follow the round when the event loop comes back; here, at once.
                round.session->refresh();
                QCOMPARE(round.session->selection()->pieceId(), QString::fromStdString(acting->id()));
                QVERIFY(!round.item("piece-" + QString::fromStdString(acting->id()))->isEnabled());
                QVERIFY(!round.item("pieceDetail"));
            }
            QTest::qWait(20);
        }
        // Without this the test would pass even if the loop had never caught a piece acting.
        QVERIFY(sawActing);
        QVERIFY(round.settle());
        QCOMPARE(round.session->turns()->turnIndex(), 1);
        // The opening 3 pawns plus the income of 3 for the turn.
        QCOMPARE(round.session->currency()->pawns(), 6);
    }

    // Planning actions made as quickly as a hand can: one asked for while the last one's events
    // still dispatch is taken right after them, in order, and logged where it was taken, so that a
    // replay of the log stands as the round does; one the round no longer allows is dropped.
    void planningActionsAskedForDuringADispatchWaitForIt() {
        RoundOnScreen round;
        QVERIFY(round.open());
        // One turn is played first because its income brings the player to 6 pawns, which is
        // exactly what the two purchases below cost together.
        round.session->turns()->begin();
        QTRY_VERIFY(round.session->running());
        QVERIFY(round.settle());
        QCOMPARE(round.session->currency()->pawns(), 6);
        const GameProvider& game = RoundSessionAccess::round(*round.session);
        const auto shopPiece = [&](int slot) {
            return round.session->shop()->slotModel()->value(slot, "pieceId").toString();
        };
        const auto kindIn = [](const auto& slot) { return slot ? slot->data->name : std::string(); };
        // Kinds and ids are copied before buying, since the slots are emptied by it.
        const std::string firstKind = kindIn(game.state().shop.slots[0]), secondKind = kindIn(game.state().shop.slots[1]);
        const QString first = shopPiece(0), second = shopPiece(1);
        const std::size_t actionsBefore = game.actionLog().actions.size();

        // Both bought, the second while the first one's events dispatch.
        round.session->inventory()->store(0, first);
        round.session->refresh();
        // Running here means that events are being dispatched, not that a turn is under way: a
        // turn could still be begun and running() is false. That is the window in which the second
        // purchase is asked for.
        QCOMPARE(round.session->metaState(), RoundSession::MetaState::Running);
        QVERIFY(round.session->turns()->canBegin());
        QVERIFY(!round.session->running());
        round.session->inventory()->store(1, second);
        QVERIFY(round.settle());
        // Two new entries: the waiting purchase was logged as an action of its own and neither
        // lost nor doubled.
        QTRY_VERIFY(game.actionLog().actions.size() == actionsBefore + 2);
        QVERIFY(round.settle());
        QCOMPARE(kindIn(game.state().inventory.slots[0]), firstKind);
        QCOMPARE(kindIn(game.state().inventory.slots[1]), secondKind);
        QCOMPARE(game.state().pawns, 0);
        const std::vector<RoundAction>& actions = game.actionLog().actions;
        // A strictly later event position shows that the second purchase was logged after the
        // first one's events, where it was really taken; a replay depends on that position.
        QVERIFY(actions[actionsBefore + 1].atEvent > actions[actionsBefore].atEvent);

        // The log plays the round again to the same state.
        std::ostringstream messages;
        StreamLogger logger(messages, LogLevel::warning);
        // Logger, world and round are declared in this order because each is built from the one
        // before it and so must outlive the next.
        HeadlessWorld world(logger);
        HeadlessRound replayed(world);
        replayRound(replayed, game.actionLog());
        QCOMPARE(replayed.game().state().pawns, 0);
        QCOMPARE(kindIn(replayed.game().state().inventory.slots[1]), secondKind);
        // Equal event counts show that the replay took the same course, beyond arriving at the
        // same pawns and pieces.
        QCOMPARE(replayed.eventsHandled(), game.handledEvents());

        // A reroll asked for while the King moves goes first; the purchase asked for after it
        // finds its piece gone, and is dropped.
        round.stockShop(kind<PlayerRook1PieceData>(), 6);
        // The id is kept from before the reroll, which will replace the piece it belongs to.
        const QString stale = shopPiece(1);
        const Coord kingTo = game.kingTargets().front(), placement = game.getPiecePlacementCoords().front();
        // Moving the King starts a dispatch, so that the reroll and the purchase below both have
        // to wait.
        round.session->board()->selectTile(kingTo.x, kingTo.y);
        QVERIFY(RoundSessionAccess::meta(*round.session).state() == GameMetaState::running);
        round.session->shop()->reroll();
        // Still allowed when asked, because the reroll has not been taken yet; the purchase is
        // therefore judged again when its turn comes.
        QVERIFY(round.session->board()->canPlace(placement.x, placement.y, stale));
        round.session->board()->place(placement.x, placement.y, stale);
        // The 6 pawns less 3 for the reroll leave 3; a purchase going through would have lowered
        // that.
        QTRY_VERIFY(game.state().pawns == 3 && round.session->metaState() == RoundSession::MetaState::Idle);
        // Gives a purchase that was wrongly kept the time to show itself before the final checks.
        QTest::qWait(100);
        QCOMPARE(game.state().pawns, 3);
        const auto& rook = kind<PlayerRook1PieceData>();
        // Kinds are compared by address: a piece points at the shared data object of its kind.
        QVERIFY(std::none_of(game.state().board.pieces().begin(), game.state().board.pieces().end(),
                             [&](const BoardPiecePtr& piece) { return piece->data == &rook; }));
    }

    // A board label shows only where its text is at least 10 render units high: zoomed out, the
    // King's rank letter and a target's strength hide; zoomed back in, they return.
    void boardLabelsHideWhenTooSmallToRead() {
        RoundOnScreen round;
        QVERIFY(round.open());
        const GameProvider& game = RoundSessionAccess::round(*round.session);
        // In a new round the King is the first piece on the board.
        QQuickItem* king = round.item("piece-" + QString::fromStdString(game.state().board.pieces().front()->id()));
        // The search is limited to the King's own item, since other pieces may have a label of the
        // same name.
        QQuickItem* rank = king ? round.app.item("pieceRank", king) : nullptr;
        QObject* panArea = round.item("boardPanel") ? round.item("boardPanel")->property("panArea").value<QObject*>() : nullptr;
        QVERIFY(rank && panArea);
        QVERIFY(rank->isVisible());
        for (const double zoom : {0.5, 1.0}) {
            panArea->setProperty("zoom", zoom);
            // The label must be hidden at zoom 0.5 and shown at 1.0; taking the zooms in this
            // order checks that it also comes back.
            QTRY_COMPARE(rank->isVisible(), zoom == 1.0);
        }
    }

    void theBackRequestPausesAndResumes() {
        RoundOnScreen round;
        QVERIFY(round.open());
        QTest::keyClick(round.app.window(), Qt::Key_Escape);
        QTRY_COMPARE(round.session->metaState(), RoundSession::MetaState::Paused);
        QTest::keyClick(round.app.window(), Qt::Key_Escape);
        QTRY_COMPARE(round.session->metaState(), RoundSession::MetaState::Idle);
        // During a turn the request only notifies: pausing takes only while idle.
        round.session->turns()->begin();
        QTRY_VERIFY(round.session->running());
        QTest::keyClick(round.app.window(), Qt::Key_Escape);
        // Compared at once, while the turn is still running, so that a pause would be noticed
        // before the turn could end.
        QCOMPARE(round.session->metaState(), RoundSession::MetaState::Running);
        QVERIFY(round.settle());
        // Escape was pressed three times and the game page is still on top of the menu, so none of
        // the presses left the round.
        QCOMPARE(round.app.pages(), (QStringList{"menu", "game"}));
    }

    // Covers two ways out of a running turn: destroying the whole application in the inner block,
    // then losing the round and going back to the menu.
    void leavingMidTurnIsClean() {
        {
            RoundOnScreen round;
            QVERIFY(round.open());
            round.session->turns()->begin();
            QTRY_VERIFY(round.session->running());
            // Lets the turn get some way in, so that the application is torn down with work in
            // progress.
            QTest::qWait(150);
        }
        // The round ended while its last waits are pending; leaving then disposes of it.
        RoundOnScreen round;
        QVERIFY(round.open());
        round.session->turns()->begin();
        QTRY_VERIFY(round.session->running());
        // The round is ended from inside the turn, so going back leaves a finished round whose
        // waits have not yet run out.
        RoundSessionAccess::meta(*round.session).lose();
        round.session->back();
        QTRY_VERIFY_WITH_TIMEOUT(!round.app.item("gameRoute"), appTimeoutMs);
        // Keeps the event loop going after the page has gone, so that waits left over from the
        // round would run out here, within the test.
        QTest::qWait(600);
        QCOMPARE(round.app.pages(), QStringList{"menu"});
    }

private:
    // A shop whose first piece costs what the player has.
    static void stockCheapShop(RoundOnScreen& round) { round.stockShop(kind<PlayerRook1PieceData>(), 3); }
};

// The generated moc file included below belongs to the Q_OBJECT class defined in this source, so
// it has to come after the class.
VORRALD_TEST_CASE(GameScreenTest)
#include "game_screen_test.moc"
