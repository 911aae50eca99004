/*
 * Turns the round's state into rows for the board's list models, and passes the player's taps and
 * drops on to the round. `sync` builds the tile, piece and arrow rows afresh from the game and the
 * focus and hands them to their models, while the layout, dragging and cursor signals go out only
 * on a change. The forecast has its own `syncForecast`, which skips the costly work while the
 * round's counters stand still. Taps, drops and previews need `setPlay` first and do nothing
 * without it. Moves of the King and placements are checked twice: when asked for, and again inside
 * the planning action.
 */
#include "game/round_board.h"

#include <cmath>
#include <numbers>
#include <unordered_set>

#include "game/board_layout.h"
#include "game/changed_value.h"
#include "game/game_focus_provider.h"
#include "game/piece_view.h"
#include "game/round_play.h"
#include "game/round_selection.h"
#include "kinds/effect_data.h"
#include "forecast/enemy_forecast.h"
#include "round/game_provider.h"
#include "catalog/kind_catalog.h"

namespace vorrald {

namespace {

// Moves that cannot be used are drawn in grey instead of their effect's colour.
constexpr std::uint32_t invalidMoveColor = 0xFF5F5F6A;

// The comma keeps keys apart: (1, 12) gives "1,12" and (11, 2) gives "11,2".
QString coordKey(Coord c) { return QString::number(c.x) + u',' + QString::number(c.y); }

// The name is only a start, ending in ": ", to which `syncTiles` adds the piece's health text or
// "empty".
RoundBoard::TileLabels labelsOf(Coord c) {
    return {coordKey(c), QStringLiteral("Tile %1, %2: ").arg(c.x).arg(c.y)};
}

// `fromRgba` keeps the alpha held in the value, which the plain `QColor(QRgb)` constructor would
// ignore.
QColor moveColor(const Move& move) {
    return QColor::fromRgba(move.targetType == MoveTargetType::invalid ? invalidMoveColor
                                                                       : move.moveEffect->effect->color.value);
}

}  // namespace

// The strings are the role names that QML delegates read. `key` gets no role: it identifies a row,
// as when `cursorNameNow` looks up a tile.
RoundBoard::RoundBoard(QObject* parent)
    : QObject(parent),
      tiles_({role<&TileRow::coordX>("coordX"), role<&TileRow::coordY>("coordY"), role<&TileRow::light>("light"),
              role<&TileRow::outer>("outer"), role<&TileRow::corners>("corners"),
              role<&TileRow::placement>("placement"), role<&TileRow::kingTarget>("kingTarget"),
              role<&TileRow::pieceId>("pieceId"), role<&TileRow::moves>("moves"), role<&TileRow::pulse>("pulse"),
              role<&TileRow::name>("name")}),
      pieces_({role<&BoardPieceRow::coordX>("coordX"), role<&BoardPieceRow::coordY>("coordY"),
               role<&BoardPieceRow::piece>("piece"), role<&BoardPieceRow::isSelected>("isSelected"),
               role<&BoardPieceRow::isFocused>("isFocused"), role<&BoardPieceRow::name>("name")}),
      arrows_({role<&ChainArrowRow::posX>("posX"), role<&ChainArrowRow::posY>("posY"),
               role<&ChainArrowRow::angle>("angle"), role<&ChainArrowRow::color>("color")}),
      forecast_({role<&ForecastRow::kind>("kind"), role<&ForecastRow::fromX>("fromX"),
                 role<&ForecastRow::fromY>("fromY"), role<&ForecastRow::toX>("toX"), role<&ForecastRow::toY>("toY")}) {}

void RoundBoard::sync(const GameProvider& game, const GameFocusProvider& focus, bool dragging, PieceViews& views) {
    if (assignChanged(dragging_, dragging)) Q_EMIT draggingChanged();
    syncTiles(game, focus, dragging, views);
    syncPieces(game, focus, views);
    syncArrows(focus);
    // Must follow `syncTiles`, as the name is read from the tile rows: a piece that has just left
    // the cursor's tile would otherwise still be named.
    if (assignChanged(cursorName_, cursorNameNow())) Q_EMIT cursorChanged();
}

void RoundBoard::selectTile(int x, int y) {
    if (!play_) return;
    const Coord coord{x, y};
    GameProvider& game = play_->game();
    BoardPiece* standing = game.state().board.pieceAt(coord);
    if (play_->planningOpen() && game.canMoveKing(coord))
        play_->takePlanningAction([&game, coord] {
            // Asked again because the action may run later than the tap, when the King may no
            // longer be allowed there.
            if (game.canMoveKing(coord)) game.moveKing(coord);
        });
    // Reached even when the tap also moved the King; an empty tile passes null.
    play_->selectionModel().toggle(standing ? standing->shared_from_this() : nullptr);
}

bool RoundBoard::canPlace(int x, int y, const QString& pieceId) const {
    if (!play_) return false;
    const PiecePtr piece = play_->piece(pieceId);
    return piece && play_->planningOpen() && play_->game().canPlacePiece({x, y}, piece);
}

void RoundBoard::place(int x, int y, const QString& pieceId) {
    if (!canPlace(x, y, pieceId)) return;
    // The piece is looked up now and kept in the action, so the id isn't needed again. The rule is
    // checked once more when the action runs, since the board may have changed by then.
    play_->takePlanningAction([&game = play_->game(), coord = Coord{x, y}, piece = play_->piece(pieceId)] {
        if (game.canPlacePiece(coord, piece)) game.placePiece(coord, piece);
    });
}

void RoundBoard::previewFrom(int x, int y) {
    if (play_) play_->focus().setFocusedPieceCoord(Coord{x, y});
}

void RoundBoard::endPreview() {
    if (play_) play_->focus().setFocusedPieceCoord(std::nullopt);
}

void RoundBoard::setCursorTile(QPoint tile) {
    if (tile == cursorTile_) return;
    cursorTile_ = tile;
    // Set before the signal, which covers both properties, so that a listener reads a tile and a
    // name that belong together.
    cursorName_ = cursorNameNow();
    Q_EMIT cursorChanged();
}

QString RoundBoard::cursorNameNow() const {
    // The cursor may stand on a tile that has no row, outside the visible ones or before the first
    // sync. It is then named by its coordinates alone.
    const int row = tiles_.indexOf(coordKey({cursorTile_.x(), cursorTile_.y()}));
    return QStringLiteral("Cursor: ") + (row >= 0 ? tiles_.rows()[std::size_t(row)].name
                                                  : QStringLiteral("Tile %1, %2").arg(cursorTile_.x()).arg(cursorTile_.y()));
}

void RoundBoard::syncTiles(const GameProvider& game, const GameFocusProvider& focus, bool dragging, PieceViews& views) {
    const std::vector<Move> activeMoves = focus.activePieceMoves();
    const Board& board = game.state().board;
    const std::vector<Coord> visible = visibleCoords(board, activeMoves);
    const std::unordered_set<Coord, CoordIndexHash> visibleSet(visible.begin(), visible.end());
    bool layout = assignChanged(centerX_, board.center.x);
    // `assignChanged` stands left of `||` so that it runs even when `layout` is already true. The
    // other way round, a changed x would leave the new y unassigned. One signal then covers all
    // four values.
    layout = assignChanged(centerY_, board.center.y) || layout;
    layout = assignChanged(size_, board.size) || layout;
    layout = assignChanged(extent_, coordExtent(board.center, visible)) || layout;
    if (layout) Q_EMIT layoutChanged();

    std::unordered_set<Coord, CoordIndexHash> placements;
    for (Coord c : game.getPiecePlacementCoords()) placements.insert(c);
    std::unordered_set<Coord, CoordIndexHash> kingTargets;
    // While a piece is dragged or active the set stays empty, so no tile is marked as a King
    // target.
    if (!dragging && !focus.activePiece())
        for (Coord c : game.kingTargets()) kingTargets.insert(c);

    std::vector<TileRow> rows;
    rows.reserve(visible.size());
    for (Coord c : visible) {
        const TileLabels& labels = tileLabels_.try_emplace(c, labelsOf(c)).first->second;
        // A tile is light when its coordinates add up to an even number. The bit test holds for
        // negative sums too: (-2, 1) gives -1, whose lowest bit is 1, so the tile is dark. Corners
        // depend on which neighbours are visible, not on what stands there.
        TileRow row{.key = labels.key,
                    .coordX = c.x,
                    .coordY = c.y,
                    .light = ((c.x + c.y) & 1) == 0,
                    .outer = !board.inInnerBounds(c),
                    .corners = roundedCorners(neighbourMask(c, [&](Coord n) { return visibleSet.contains(n); })),
                    .placement = placements.contains(c),
                    .kingTarget = kingTargets.contains(c)};
        for (const Move& move : activeMoves) {
            if (move.coord != c) continue;
            // The first move that reaches the tile decides whether it pulses; later ones only add
            // their marks. The test must come before the `push_back`, after which the list is no
            // longer empty.
            if (row.moves.isEmpty()) row.pulse = move.targetType == MoveTargetType::valid;
            row.moves.push_back(MoveMark{.color = moveColor(move),
                                         .strength = move.moveEffect->strength,
                                         .icon = KindCatalog::iconOf(move.moveEffect->effect->icon)});
        }
        if (const BoardPiece* standing = board.pieceAt(c)) {
            const PieceViews::View& view = views.of(*standing);
            row.pieceId = view.id;
            row.name = labels.name + view.health;
        } else {
            row.name = labels.name + QStringLiteral("empty");
        }
        rows.push_back(std::move(row));
    }
    tiles_.sync(std::move(rows));
}

void RoundBoard::syncPieces(const GameProvider& game, const GameFocusProvider& focus, PieceViews& views) {
    const auto selectedCoord = focus.selectedPieceCoord();
    const PiecePtr focused = focus.focusedPiece();
    // Null when nothing is focused or the focused piece isn't a board piece; no row is then marked
    // as focused.
    const BoardPiece* focusedOnBoard = focused ? focused->asBoardPiece() : nullptr;
    std::vector<BoardPieceRow> rows;
    rows.reserve(game.state().board.pieces().size());
    for (const BoardPiecePtr& piece : game.state().board.pieces()) {
        const Coord c = piece->coord();
        // The same `views` served the tiles, so a piece's row and its tile's row agree on id and
        // health text.
        const PieceViews::View& view = views.of(*piece);
        rows.push_back({.key = view.id,
                        .coordX = c.x,
                        .coordY = c.y,
                        .piece = view.piece,
                        .isSelected = selectedCoord && *selectedCoord == c,
                        .isFocused = focusedOnBoard && focusedOnBoard->coord() == c,
                        .name = view.health});
    }
    pieces_.sync(std::move(rows));
}

void RoundBoard::syncArrows(const GameFocusProvider& focus) {
    std::vector<ChainArrowRow> rows;
    // With no piece selected or focused on a tile, the list stays empty and the sync below clears
    // the arrows.
    if (focus.selectedPieceCoord() || focus.focusedPieceCoord()) {
        for (const ChainStep& step : visibleChainedMoves(focus.activePieceMoveChains())) {
            const Coord to = step.move.coord;
            QColor color = moveColor(step.move);
            color.setAlpha(128);
            // The key holds direction, effect and target type, so different moves between the same
            // two tiles stay separate rows. A step from (2, 3) to (3, 4) puts the arrow at (2.5,
            // 3.5), at atan2(1, 1) = 45 degrees.
            rows.push_back({.key = coordKey(step.from) + ">" + coordKey(to) + ":" +
                                   QString::fromStdString(step.move.moveEffect->effect->name) + ":" +
                                   QString::number(int(step.move.targetType)),
                            .posX = (step.from.x + to.x) / 2.0,
                            .posY = (step.from.y + to.y) / 2.0,
                            .angle = std::atan2(double(to.y - step.from.y), double(to.x - step.from.x)) * 180.0 /
                                     std::numbers::pi,
                            .color = color});
        }
    }
    arrows_.sync(std::move(rows));
}

std::pair<std::size_t, std::uint64_t> RoundBoard::forecastKey(const GameProvider& game) {
    // Either number moving on makes the forecast outdated, without comparing whole states.
    return {game.actionLog().actions.size(), game.handledEvents()};
}

void RoundBoard::syncForecast(const GameProvider& game, bool wanted, Logger& logger) {
    const GameState& state = game.state();
    if (!wanted || !state.isPlanning || !state.hasRandomStreams()) {
        // Forgetting the key makes the next wanted call build the rows again, even if the round
        // hasn't moved on; they are cleared here.
        forecastMadeAt_.reset();
        forecast_.sync({});
        return;
    }
    const std::pair madeAt = forecastKey(game);
    // An empty optional equals no key, so the first call after a reset always goes on.
    if (forecastMadeAt_ == madeAt) return;
    forecastMadeAt_ = madeAt;
    std::vector<ForecastRow> rows;
    for (const EnemyForecast& enemy : forecastEnemies(game.actionLog(), state, logger)) {
        // Moves along with the walk, so each row starts where the last one ended. An enemy at (1,
        // 1) walking to (1, 2) and (1, 3) gives the rows (1, 1) to (1, 2) and (1, 2) to (1, 3).
        Coord from = enemy.from;
        for (const Coord to : enemy.walk) {
            rows.push_back({"walk:" + coordKey(from) + ">" + coordKey(to), Step::Walk, from.x, from.y, to.x, to.y});
            from = to;
        }
        // Strikes start from the last tile of the walk, or from the enemy's own tile when it
        // doesn't walk. Their keys use the enemy's first tile instead, so they don't depend on the
        // path taken.
        for (const Coord target : enemy.strikes)
            rows.push_back({"strike:" + coordKey(enemy.from) + ">" + coordKey(target), Step::Strike, from.x,
                            from.y, target.x, target.y});
    }
    forecast_.sync(std::move(rows));
}

}  // namespace vorrald
