#pragma once

#include <cstdint>
#include <vector>

#include "basics/piece_fwd.h"
#include "events/event_resolver.h"

namespace vorrald {

class Board;

// The resolvers an event passes, in order: the kind of every board piece (board order), then the
// kind of every effect on those pieces, then the core rules; each link receives the previous
// one's result. Resolution only reads the state and never waits, so a chain collected before a
// tree is resolved serves every event of that tree. An event is dispatched on its kind once and
// handed to every link as that kind, until a link returns another event (which may be of another
// kind); that event goes on from the next link.
class ResolverChain {
public:
    // Takes the links from the board as it is now. The pieces are taken again only when the board
    // has changed since the last time (each copy costs two reference counts); the effects always.
    void collect(const Board& board);
    EventPtr resolve(EventPtr event, const RulesResolver& rules, const GameState& state, Rng& draws) const;

private:
    class Pass;

    std::vector<PiecePtr> pieces_;
    // What `pieces_` was taken from.
    const Board* piecesBoard_ = nullptr;
    std::uint64_t piecesVersion_ = 0;
    // Into the pieces' effect lists, which cannot change while the chain is in use.
    std::vector<const AppliedEffectPtr*> effects_;
    // The kinds of event that some piece, or some effect, of the chain may change.
    EventKindSet piecesResolve_ = 0;
    EventKindSet effectsResolve_ = 0;
};

}  // namespace vorrald
