/*
 * Plays events on a headless round and checks what the focus provider reports as the selected
 * piece, its tile and its moves. A rook is added, selected, moved and removed through the round's
 * own event dispatch, so the provider has to follow the game by itself. The steps build on each
 * other and cannot be reordered.
 */
#include <QTest>

#include <memory>
#include <sstream>

#include "async/detached.h"
#include "content/player_family_pieces.h"
#include "kinds/kind.h"
#include "game/game_focus_provider.h"
#include "round/headless_round.h"
#include "support/test_registry.h"

using namespace vorrald;

class GameFocusTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The selection's tile is the selected board piece's tile wherever a turn takes it; a shop
    // piece picked after it previews from there; the piece's death ends the selection.
    void theSelectionFollowsItsPieceAndEndsWithIt() {
        std::ostringstream log;
        StreamLogger logger(log, LogLevel::warning);
        HeadlessWorld world(logger);
        HeadlessRound round(world);
        round.start(7);
        GameProvider& game = round.game();
        GameFocusProvider focus(logger, round.meta(), game);
        const auto dispatch = [&](EventPtr event) {
            // The dispatch is started without being awaited, so the round is settled before
            // returning; the checks after each call read what the event changed.
            startDetached(game.dispatchEvent(std::move(event)), logger, "test");
            round.settle();
        };

        const auto rook = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 0});
        dispatch(std::make_shared<BoardAddPieceEvent>(rook));
        focus.setSelectedPiece(rook);
        dispatch(std::make_shared<BoardMovePieceEvent>(rook, Coord{2, 0}));
        QCOMPARE(focus.selectedPieceCoord(), std::optional(Coord{2, 0}));
        QVERIFY(!focus.activePieceMoves().empty());

        const PiecePtr offer = game.state().shop.slots[0];
        focus.setSelectedPiece(offer);
        // The offer is selected now, yet the rook's move still shifts the tile from (2, 0) to (2,
        // 1).
        dispatch(std::make_shared<BoardMovePieceEvent>(rook, Coord{2, 1}));
        QCOMPARE(focus.selectedPieceCoord(), std::optional(Coord{2, 1}));
        QCOMPARE(focus.selectedPiece(), offer);

        focus.setSelectedPiece(rook);
        dispatch(std::make_shared<BoardRemovePieceEvent>(rook));
        QCOMPARE(focus.selectedPiece(), PiecePtr());
        QCOMPARE(focus.selectedPieceCoord(), std::nullopt);
        QVERIFY(focus.activePieceMoves().empty());
        // The logger was set to warnings, so this fails if one was written on the way.
        QVERIFY(log.str().empty());
    }
};

VORRALD_TEST_CASE(GameFocusTest)
#include "game_focus_test.moc"
