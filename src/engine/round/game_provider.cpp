/*
 * Runs a round from its seed to its result. A player's action is checked, recorded in the action
 * log and sent to the pipeline as an event; the call returns while the event is still waiting to
 * be applied. Handlers then react to the applied event: they refresh the moves, play the pieces'
 * turns one by one and decide whether the round is over. The pipeline reports back here as well,
 * which drives the round's state and notifies the listeners.
 */
#include "round/game_provider.h"

#include <algorithm>
#include <stdexcept>

#include "content/effects.h"
#include "model/applied_effect.h"
#include "model/piece_lookups.h"
#include "profile/achievements_provider.h"
#include "profile/statistics_provider.h"
#include "round/game_meta_provider.h"
#include "rules/game_event_resolver_service.h"
#include "rules/game_service.h"
#include "rules/new_round.h"
#include "util/game_version.h"

namespace vorrald {

namespace {
// The piece must come from the shop or the inventory, as the second return dereferences without a
// test. The predicates checked before each call refuse other pieces.
PieceSource sourceOf(const Piece& piece) {
    if (const ShopPiece* fromShop = piece.asShopPiece()) return {PieceSource::Place::shop, fromShop->slot};
    return {PieceSource::Place::inventory, piece.asInventoryPiece()->slot};
}
}  // namespace

// The pipeline keeps references to this object's state and handlers, and to the object itself as
// owner, so a provider must stay at the address where it was built.
GameProvider::GameProvider(Scheduler& scheduler, Logger& logger, AudioService& audio, GameMetaProvider& meta,
                           AchievementsProvider& achievements, StatisticsProvider& statistics)
    : scheduler_(scheduler), logger_(logger), meta_(meta), achievements_(achievements), statistics_(statistics),
      stateHandler_(scheduler), sounds_(audio), statisticsCounts_(state_, statistics), followUps_(*this),
      reactions_(*this, sounds_, statisticsCounts_, followUps_),
      pipeline_({state_, scheduler, logger, game_event_resolver_service::rules(), stateHandler_, reactions_, *this}) {
    setUpNewRound(state_);
}

GameProvider::~GameProvider() = default;

// Also true while events are playing, unlike the planning check that the shop's actions use.
bool GameProvider::acceptsActions() const { return !meta_.finished() && meta_.state() != GameMetaState::paused; }

// Throws before anything is recorded or dispatched, so a refused action leaves no trace in the
// log. The general reasons come first: a finished round is reported as over even if the action
// itself was also impossible.
void GameProvider::require(bool allowed, const char* action, const std::string& why) const {
    if (meta_.finished()) throw std::logic_error(std::string(action) + " is not allowed now: the round is over");
    if (!acceptsActions()) throw std::logic_error(std::string(action) + " is not allowed now: the round is paused");
    if (!allowed) throw std::logic_error(std::string(action) + " is not allowed now" + (why.empty() ? "" : ": " + why));
}

// The round seed identifies the round; the turn seed is the first draw of a stream on the round
// seed, taken from a second stream so that the round's own stream is not advanced.
Task<void> GameProvider::initialize(std::optional<std::uint32_t> roundSeed) {
    // The seed is kept in the action log whether it was given or drawn, so a round can be set up
    // again with the same streams.
    const std::uint32_t seed = roundSeed ? *roundSeed : Rng().nextSeed();
    statistics_.beginRound();
    actionLog_ = ActionLog{seed, {}, std::string(gameVersion()), std::nullopt};
    Rng round(seed);
    Rng second = round;  // a copy costs less than seeding the generator again
    state_.setRoundRng(std::move(round));
    state_.setTurnRng(Rng(second.nextSeed()));

    // The queue starts in board order, which is the order in which the pieces act.
    state_.queue.assign(state_.board.pieces().begin(), state_.board.pieces().end());
    updatePieceMoves();
    notifyListeners();
    // The round is still `initializing` here, so the running and idle reports of this dispatch do
    // not change its state. begin comes last: it clears the event that this roll left with the
    // achievements, then opens the round as `idle`.
    co_await dispatch(makeEvent<RollShopEvent>());
    statistics_.clearRoundStatistics();
    meta_.begin();
}

void GameProvider::dispose() {
    pipeline_.gameEventStream().close();
    disposeListeners();
}

// ---- Actions

void GameProvider::beginTurn() {
    require(canBeginTurn(), "beginTurn", "a turn is under way");
    record(RoundAction::of(RoundAction::Kind::beginTurn));
    // The begin event waits out a pause before it is applied; until then this flag marks a turn
    // that was asked for but has not begun. handleBeginTurnEvent clears it.
    turnAsked_ = true;
    pipeline_.startDispatch(makeEvent<BeginTurnEvent>());
}

void GameProvider::placePiece(Coord coord, const PiecePtr& piece) {
    require(canPlacePiece(coord, piece), "placePiece");
    // The source is read before the dispatch, while the piece still belongs to its slot.
    record(RoundAction::placing(sourceOf(*piece), coord));
    pipeline_.startDispatch(makeEvent<BoardPlacePieceEvent>(coord, piece));
}

void GameProvider::addPieceToInventory(int slot, const PiecePtr& piece) {
    require(canAddPieceToInventory(slot, piece), "addPieceToInventory");
    record(RoundAction::storing(sourceOf(*piece), slot));
    pipeline_.startDispatch(makeEvent<InventoryPlacePieceEvent>(piece, slot));
}

void GameProvider::upgradeShop() {
    require(canUpgradeShop(), "upgradeShop");
    record(RoundAction::of(RoundAction::Kind::upgradeShop));
    pipeline_.startDispatch(makeEvent<UpgradeShopEvent>());
}

void GameProvider::upgradeInventory() {
    require(canUpgradeInventory(), "upgradeInventory");
    record(RoundAction::of(RoundAction::Kind::upgradeInventory));
    pipeline_.startDispatch(makeEvent<UpgradeInventoryEvent>());
}

void GameProvider::rerollShop() {
    require(canRerollShop(), "rerollShop");
    record(RoundAction::of(RoundAction::Kind::rerollShop));
    pipeline_.startDispatch(makeEvent<RerollShopEvent>());
}

void GameProvider::moveKing(Coord coord) {
    // The reason is built on each call, even for a move that is allowed.
    require(canMoveKing(coord), "moveKing",
            std::to_string(coord.x) + ", " + std::to_string(coord.y) +
                (planningOpen() && state_.kingCanMove ? " is not a free tile the King's Movement reaches"
                                                      : " is out of reach: the King has moved or a turn is under way"));
    record(RoundAction::movingKing(coord));
    pipeline_.startDispatch(makeEvent<BoardMovePieceEvent>(state_.board.kingPiece(), coord));
    // Cleared at once and not when the move is applied: during the event's first pause the King
    // still stands on his old tile, and a second move would otherwise be accepted.
    state_.kingCanMove = false;
}

void GameProvider::abandon() {
    // With nothing of its own to check, this refuses only a finished or paused round, so a round
    // can be abandoned in the middle of a turn. It ends directly, without a lose event.
    require(true, "abandon");
    record(RoundAction::of(RoundAction::Kind::abandon));
    finish(false);
}

void GameProvider::record(RoundAction action) {
    // Places the action among the events: one recorded after 12 handled events carries 12.
    action.atEvent = handledEvents_;
    actionLog_.actions.push_back(action);
    // Giving up is left out because finish hands over the same log, with its result, right
    // afterwards.
    if (keeping_ && action.kind != RoundAction::Kind::abandon) keeping_->roundChanged(actionLog_);
}

void GameProvider::finish(bool won) {
    if (won)
        meta_.win();
    else
        meta_.lose();
    // Read after win or lose, which settle the round's statistics first. The keeper gets the log
    // only once the result is in it.
    actionLog_.result = RoundResult{won, statistics_.roundStatistics().turnsSurvived};
    if (keeping_) keeping_->roundEnded(actionLog_);
}

// ---- Predicates

bool GameProvider::canBeginTurn() const { return planningOpen(); }

// Uses the same list as kingTargets, so a tile that is offered is also accepted.
bool GameProvider::canMoveKing(Coord coord) const {
    const std::vector<Coord> targets = kingTargets();
    return std::find(targets.begin(), targets.end(), coord) != targets.end();
}

bool GameProvider::canBuyPiece(int slot) const {
    // Tested before the cast, which would turn -1 into a huge index.
    if (slot < 0 || slot >= Shop::slotCount) return false;
    const ShopPiecePtr& piece = state_.shop.slots[static_cast<std::size_t>(slot)];
    // An empty slot fails before its cost is read. Having exactly the cost is enough.
    return piece && state_.pawns >= piece->data->asPlayerKind()->cost;
}

bool GameProvider::canPlacePiece(Coord coord, const PiecePtr& piece) const {
    // The cheap tests run first, and the null test must, since the piece is dereferenced further
    // down.
    if (!piece || !planningOpen() || state_.board.isOccupied(coord) || !firstKing(state_.board.pieces())) return false;
    const std::vector<Coord>& tiles = placements();
    if (std::find(tiles.begin(), tiles.end(), coord) == tiles.end()) return false;
    // A shop piece must still be affordable; a stored one is placed without a price check.
    if (const ShopPiece* fromShop = piece->asShopPiece()) return canBuyPiece(fromShop->slot);
    return piece->asInventoryPiece() != nullptr;
}

bool GameProvider::canAddPieceToInventory(int slot, const PiecePtr& piece) const {
    if (!piece || slot < 0 || slot >= Inventory::slotCount) return false;
    // An occupied slot takes only a piece of the same kind, and only if that kind has a promotion.
    // An empty slot skips these tests.
    if (const InventoryPiecePtr& occupant = state_.inventory.slots[static_cast<std::size_t>(slot)]) {
        const PlayerPieceData* kind = occupant->data->asPlayerKind();
        if (!occupant->data->sameKind(*piece->data) || !kind || !kind->promotion) return false;
    }
    if (const ShopPiece* fromShop = piece->asShopPiece()) return planningOpen() && canBuyPiece(fromShop->slot);
    // Stored pieces may be rearranged during a turn. Its own slot is refused, as there the piece
    // would pass the same-kind test against itself.
    if (const InventoryPiece* stored = piece->asInventoryPiece()) return acceptsActions() && stored->slot != slot;
    return false;
}

// The shop is out of reach while a turn is played.
bool GameProvider::canUpgradeShop() const {
    // The level is tested first, so no cost is asked for beyond the last upgrade.
    return planningOpen() && state_.shop.level < Shop::maxLevel && state_.pawns >= shopUpgradeCost(state_.shop.level);
}

bool GameProvider::canUpgradeInventory() const {
    // Needs no planning phase, so the inventory can grow while a turn plays.
    return acceptsActions() && state_.inventory.level < Inventory::maxLevel &&
           state_.pawns >= inventoryUpgradeCost(state_.inventory.level);
}

bool GameProvider::canRerollShop() const { return planningOpen() && state_.pawns >= Shop::rerollCost; }

// ---- Queries

const std::vector<Move>& GameProvider::getMovesOf(const BoardPiecePtr& piece) const {
    // Static, so that the reference returned for a piece without an entry stays valid. A reference
    // to a found entry points into the state's map and should not be kept across an update of the
    // moves.
    static const std::vector<Move> none;
    const auto found = state_.pieceMoves.find(piece);
    return found == state_.pieceMoves.end() ? none : found->second;
}

std::vector<Coord> GameProvider::kingTargets() const {
    std::vector<Coord> targets;
    const BoardPiecePtr king = firstKing(state_.board.pieces());
    // Any one of these leaves the list empty, which makes canMoveKing refuse each tile.
    if (!king || !planningOpen() || !state_.kingCanMove) return targets;
    for (const Move& move : getMovesOf(king))
        if (move.moveEffect->effect->is<MovementEffectData>() && !state_.board.isOccupied(move.coord))
            targets.push_back(move.coord);
    return targets;
}

// Returns a copy, which a later rebuild of the stored list does not touch.
std::vector<Coord> GameProvider::getPiecePlacementCoords() const { return placements(); }

// The planning checks ask for the tiles many times between two changes of the board, so they are
// found again only when the board or the move cache has changed since.
const std::vector<Coord>& GameProvider::placements() const {
    // With the board at version 7 and 3 move updates, the stored list serves as long as the pair
    // is (7, 3); a changed move makes it (7, 4) and the list is rebuilt.
    const std::pair<std::uint64_t, std::uint64_t> from{state_.board.version(), moveUpdates_};
    if (placementsFrom_ == from) return placements_;
    placements_.clear();
    // A tile that several pieces can spawn on is listed once, in the order it is first found.
    for (const BoardPiecePtr& piece : state_.board.pieces())
        for (const Move& move : getMovesOf(piece))
            if (move.targetType == MoveTargetType::blank && move.moveEffect->effect->is<SpawnEffectData>() &&
                std::find(placements_.begin(), placements_.end(), move.coord) == placements_.end())
                placements_.push_back(move.coord);
    placementsFrom_ = from;
    return placements_;
}

// This runs after every piece's turn and every change of the board; the cache evaluates again
// only the pieces whose moves the change can reach.
void GameProvider::updatePieceMoves() {
    // The counter rises only when update reports a change, which is what makes the stored
    // placements stale. Listeners are told either way.
    if (moveCache_.update(state_.board, state_.pieceMoves)) ++moveUpdates_;
    notifyListeners();
}

// ---- Reactions to applied events

Task<void> GameProvider::handleBeginTurnEvent(std::shared_ptr<BeginTurnEvent>) {
    turnAsked_ = false;
    updatePieceMoves();
    return {};
}

// Every piece then in the queue acts in turn; the queue is read again after each piece, so a
// piece killed before its turn does not act and one that arrives during the turn does.
Task<void> GameProvider::handleTurnEvent(std::shared_ptr<TurnEvent>) {
    // The loop ends only if each dispatch leaves fewer pieces that have not acted. It runs inside
    // the turn event's own dispatch, so the in-flight count stays above zero and the round does
    // not go idle between pieces.
    while (std::any_of(state_.queue.begin(), state_.queue.end(), [](const auto& p) { return !p->hasActed; }))
        co_await dispatch(makeEvent<ExecuteNextPieceTurnEvent>());
    // Saved before the dispatch because the state handler sees the end-turn event first and may
    // move the index on.
    endingTurnIndex_ = state_.turnIndex;
    co_await dispatch(makeEvent<EndTurnEvent>());
}

Task<void> GameProvider::handleExecuteNextPieceTurnEvent(std::shared_ptr<ExecuteNextPieceTurnEvent>) {
    // Searched again, since the queue may have changed during the pause before this event. If
    // nobody is left, nothing is dispatched.
    const auto next =
        std::find_if(state_.queue.begin(), state_.queue.end(), [](const auto& p) { return !p->hasActed; });
    if (next != state_.queue.end()) co_await dispatch(makeEvent<ExecutePieceTurnEvent>(*next));
}

Task<void> GameProvider::handleExecutePieceTurnEvent(std::shared_ptr<ExecutePieceTurnEvent> event) {
    // A dead piece gets no pause, but the moves are refreshed all the same.
    if (event->piece->alive) co_await scheduler_.sleep(pieceTurnPause);
    updatePieceMoves();
}

Task<void> GameProvider::handleEndTurnEvent(std::shared_ptr<EndTurnEvent>) {
    co_await scheduler_.sleep(endOfTurnPause);
    updatePieceMoves();
    // Only starts the deciding event, which waits for its first pause, so the log kept below has
    // no result yet. The round can already be finished here if it was abandoned while the turn
    // played.
    decideRound(endingTurnIndex_);
    if (keeping_ && !meta_.finished()) keeping_->roundChanged(actionLog_);
}

// The round is lost once a turn ends without the King; it is won at the end of a turn of the
// final entry with no False King on the board.
void GameProvider::decideRound(int endedTurnIndex) {
    // The loss is tested first, so a final turn that ends with neither King nor False King is
    // lost.
    if (!firstKing(state_.board.pieces())) {
        pipeline_.startDispatch(makeEvent<GameLoseEvent>());
        return;
    }
    // With 10 entries the final index is 9.
    const bool finalEntry = endedTurnIndex == static_cast<int>(state_.turns.size()) - 1;
    if (finalEntry && !firstBoss(state_.board.pieces())) pipeline_.startDispatch(makeEvent<GameWinEvent>());
}

Task<void> GameProvider::handleBoardAddPieceEvent(std::shared_ptr<BoardAddPieceEvent>) {
    updatePieceMoves();
    return {};
}

Task<void> GameProvider::handleBoardRemovePieceEvent(std::shared_ptr<BoardRemovePieceEvent>) {
    updatePieceMoves();
    return {};
}

Task<void> GameProvider::handleBoardMovePieceEvent(std::shared_ptr<BoardMovePieceEvent>) {
    updatePieceMoves();
    return {};
}

Task<void> GameProvider::handleGameWinEvent(std::shared_ptr<GameWinEvent>) {
    finish(true);
    return {};
}

Task<void> GameProvider::handleGameLoseEvent(std::shared_ptr<GameLoseEvent>) {
    finish(false);
    return {};
}

// ---- Pipeline reports

void GameProvider::dispatchesBegan() { meta_.setRunning(); }

void GameProvider::dispatchesSettled() { meta_.setIdle(); }

void GameProvider::pipelineChanged() { notifyListeners(); }

Task<void> GameProvider::recordHandledEvent(EventPtr event) {
    // Counts sub-events too, since the pipeline reports each event of a tree. record stamps
    // actions with this number.
    ++handledEvents_;
    achievements_.addRoundGameEvent(event);
    return {};
}

}  // namespace vorrald
