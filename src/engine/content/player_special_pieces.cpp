/*
 * Defines the stats of the player kinds that have no promotion, and what some of them do on
 * arrival or death. Each constructor fills a traits record and passes it up with a rank, a null
 * promotion and a cost. The resolve methods change no board state themselves: they attach
 * post-events to the event they are given and return that same event. Spells and obstacle lines
 * also queue their own removal, while the Tentacle stays until something kills it.
 */
#include "content/player_special_pieces.h"

#include <array>
#include <string>

#include "content/effects.h"
#include "content/glyphs.h"
#include "content/patterns.h"
#include "model/piece.h"

namespace vorrald {

namespace {

// Kinds outside the families show this rank; the Tentacle, a summoned throwaway, shows rank 0.
constexpr int specialRank = 3;

// The spells act once on arrival and leave; their description says so.
Description spellDescription() {
    return {text("Applies it's move effects when placed on the board and then disappears")};
}

// The Moat and the Wall turn into a line of three Obstacles on arrival.
Description obstacleLineDescription(std::string line) {
    // The 3 is fixed text, not counted from anything, so it has to agree with the number of
    // Obstacles that PlayerObstacleLinePieceData::resolveInstantBoardPieceEvent adds.
    return {text(std::move(line)), emphasized("3"), pieceSpan(kind<PlayerObstaclePieceData>())};
}

}  // namespace

// The King passes a cost of 0 instead of shopCost. Its strike has strength 1; the step and the
// placement carry strength 0.
PlayerKingPieceData::PlayerKingPieceData()
    : PlayerPieceData(
          {.name = "King",
           .summary = "The army leader",
           .quote = "Under his rule, we will once again be truly free",
           .description = {text("If this piece is removed from the board, the player instantly loses")},
           .maxHp = 1,
           // Three separate moves on each neighbouring tile: strike it, step onto it, or place a piece there.
           .moves = perDirection(neighboursClockwise,
                                 [](Coord direction) {
                                     return MovePattern{single(direction, kind<InstantDamageEffectData>(), 1),
                                                        single(direction, kind<MovementEffectData>(), 0),
                                                        single(direction, kind<SpawnEffectData>(), 0)};
                                 }),
           .glyph = solid(62527),
           .role = PieceRole::king},
          specialRank, nullptr, 0) {}

// The twelve offsets are exactly the tiles at most two orthogonal steps away, without the Flag's
// own tile: {1, -1} counts 1 + 1 = 2 and is in, {2, 1} counts 3 and is out.
PlayerFlagPieceData::PlayerFlagPieceData()
    : PlayerPieceData({.name = "Flag",
                       .summary = "Extends the piece placement range",
                       .quote = "The flag is a symbol of the army, and a symbol of the people",
                       .maxHp = 1,
                       .moves = singles(kind<SpawnEffectData>(), 0,
                                        {{0, -1},
                                         {1, 0},
                                         {0, 1},
                                         {-1, 0},
                                         {0, -2},
                                         {2, 0},
                                         {0, 2},
                                         {-2, 0},
                                         {1, -1},
                                         {1, 1},
                                         {-1, 1},
                                         {-1, -1}}),
                       .isStatic = true,
                       .glyph = solid(61476)},
                      specialRank, nullptr, shopCost) {}

// The moves of a spell are its target list: the inherited arrival method turns each one into an
// effect on the tile at that offset.
PlayerLassoPieceData::PlayerLassoPieceData()
    : PlayerSpellPieceData({.name = "Lasso Spell",
                            .summary = "Spell that returns adjacent pieces to the inventory",
                            .quote = "Get over here!",
                            .description = spellDescription(),
                            .maxHp = 1,
                            .moves = singles(kind<RecallEffectData>(), 1, orthogonal),
                            .glyph = solid(61442)},
                           specialRank, nullptr, shopCost) {}

// Tiles above and below get haste and tiles to the left and right get slowness, each with strength
// 2; the diagonals are left alone.
PlayerTornadoPieceData::PlayerTornadoPieceData()
    : PlayerSpellPieceData({.name = "Tornado Spell",
                            .summary = "Spell that manipulates the speed of adjacent pieces",
                            .quote = "We're not in Kansas anymore!",
                            .description = spellDescription(),
                            .maxHp = 1,
                            .moves = concat({singles(kind<InstantHasteEffectData>(), 2, {{0, -1}, {0, 1}}),
                                             singles(kind<InstantSlownessEffectData>(), 2, {{-1, 0}, {1, 0}})}),
                            .glyph = solid(63343)},
                           specialRank, nullptr, shopCost) {}

// The step {1, 0} makes the line horizontal: a Moat arriving at (4, 2) gives Obstacles at (3, 2),
// (4, 2) and (5, 2).
PlayerMoatPieceData::PlayerMoatPieceData()
    : PlayerObstacleLinePieceData({.name = "Moat",
                                   .summary = "Lorem ipsum dolor sit amet",
                                   .description = obstacleLineDescription(
                                       "When placed on the board, this piece is replaced by a horizontal line of"),
                                   .maxHp = 1,
                                   .glyph = solid(63461)},
                                  specialRank, nullptr, shopCost, {1, 0}) {}

// The step {0, 1} makes the line vertical: a Wall arriving at (4, 2) gives Obstacles at (4, 1),
// (4, 2) and (4, 3).
PlayerWallPieceData::PlayerWallPieceData()
    : PlayerObstacleLinePieceData({.name = "Wall",
                                   .summary = "Lorem ipsum dolor sit amet",
                                   .description = obstacleLineDescription(
                                       "When placed on the board, this piece is replaced by a vertical line of"),
                                   .maxHp = 1,
                                   .glyph = solid(63379)},
                                  specialRank, nullptr, shopCost, {0, 1}) {}

// Has no moves and passes a cost of 0; its 5 hit points are what make it hold a tile longer than
// the other kinds here, which have 1.
PlayerObstaclePieceData::PlayerObstaclePieceData()
    : PlayerPieceData({.name = "Obstacle",
                       .summary = "Solid obstacle, only placeable by moats and walls",
                       .maxHp = 5,
                       .isStatic = true,
                       .glyph = solid(58722)},
                      specialRank, nullptr, 0) {}

// The description reads the same two constants as the resolve methods below, so text and behaviour
// change together. Its strikes reach only the diagonals, whereas the poison on death covers all
// eight neighbours.
PlayerTentaclePieceData::PlayerTentaclePieceData()
    : PlayerPieceData({.name = "Tentacle",
                       .summary = "Self-sacrificial piece with on-death effects",
                       .description = {text("Gains"), effectSpan(kind<CurseEffectData>(), arrivalCurse),
                                       text("when placed on the board"), lineBreak(), text("Applies"),
                                       effectSpan(kind<PoisonEffectData>(), deathPoison),
                                       text("to adjacent enemy pieces on death")},
                       .maxHp = 1,
                       .moves = singles(kind<InstantDamageEffectData>(), 1, {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}}),
                       .glyph = rolePlaying(60104)},
                      0, nullptr, 0) {}

// ---- Behaviour.

namespace {

// The Tentacle's neighbours: the axes, then the diagonals.
constexpr std::array<Coord, 8> tentacleNeighbours{
    {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};

}  // namespace

EventPtr PlayerSpellPieceData::resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& event,
                                                             const PiecePtr& piece) const {
    // Compares the piece itself, not its kind, so the arrival of another spell of the same kind
    // does not set this one off.
    if (event->piece != piece) return event;
    // Taken from the event because it holds the board type there, which has the coordinate and is
    // what the post-events expect.
    const BoardPiecePtr& spell = event->piece;
    // Offsets count from the spell's own tile: a Tornado at (3, 3) puts haste on (3, 2) and (3,
    // 4), slowness on (2, 3) and (4, 3). Enemy pieces are left out because their flag keeps its
    // default of false.
    for (const MoveEffect* entry : flatMoves())
        event->addPostEvent(makeEvent<AddEffectAtCoordEvent>(*entry->effect, spell, spell->coord() + entry->offset,
                                                             entry->strength, AffectedSides{.playerPieces = true}));
    // Queued after the effects, which name the spell as their source.
    event->addPostEvent(makeEvent<BoardRemovePieceEvent>(spell));
    return event;
}

EventPtr PlayerObstacleLinePieceData::resolveInstantBoardPieceEvent(
    const std::shared_ptr<InstantBoardPieceEvent>& event, const PiecePtr& piece) const {
    if (event->piece != piece) return event;
    // One copy of the tile serves all three Obstacles, including the middle one that is added
    // after the piece has left.
    const Coord c = event->piece->coord();
    const auto obstacleAt = [](Coord at) {
        return makeEvent<BoardAddPieceEvent>(BoardPiece::create(kind<PlayerObstaclePieceData>(), at));
    };
    event->addPostEvent(obstacleAt(c - lineStep));
    event->addPostEvent(obstacleAt(c + lineStep));
    // Must stay ahead of the middle Obstacle: until this removal is applied, the arriving piece
    // still occupies that tile.
    event->addPostEvent(makeEvent<BoardRemovePieceEvent>(event->piece));
    event->addPostEvent(obstacleAt(c));
    return event;
}

EventPtr PlayerTentaclePieceData::resolveInstantBoardPieceEvent(const std::shared_ptr<InstantBoardPieceEvent>& event,
                                                                const PiecePtr& piece) const {
    // A Tentacle that is no longer alive gets no Curse. It is both source and target of the
    // effect.
    if (piece->alive && event->piece == piece)
        event->addPostEvent(makeEvent<AddEffectEvent>(kind<CurseEffectData>(), piece, piece, arrivalCurse));
    return event;
}

// Resolved before the kill removes it, so it still stands on its tile.
EventPtr PlayerTentaclePieceData::resolveKillPieceEvent(const std::shared_ptr<KillPieceEvent>& event,
                                                        const PiecePtr& piece) const {
    // Only the target is compared, so the poison spreads whoever the killer is, even when there is
    // none. A piece already dead adds nothing.
    if (!piece->alive || event->target != piece) return event;
    // The neighbours are worked out from a board coordinate; without a board piece there is no
    // tile to start from, and the kill passes unchanged.
    const BoardPiecePtr self = boardPieceOf(piece);
    if (!self) return event;
    // The target tiles are computed now and stored in the events, since post-events are applied
    // only after the kill itself.
    for (Coord offset : tentacleNeighbours)
        event->addPostEvent(makeEvent<AddEffectAtCoordEvent>(kind<PoisonEffectData>(), self, self->coord() + offset,
                                                             deathPoison, AffectedSides{.enemyPieces = true}));
    return event;
}

}  // namespace vorrald
