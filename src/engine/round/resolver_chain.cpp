/*
 * Runs an event through a numbered row of links: pieces first, then effects, then one link for the
 * core rules. `collect` has to fill the row before `resolve` walks it. Each `Pass` carries the
 * event under one static type until a link replaces it, and `resolve` then starts a new `Pass` for
 * the replacement, so its new kind is looked up afresh.
 */
#include "round/resolver_chain.h"

#include "model/applied_effect.h"
#include "model/board.h"

namespace vorrald {

// Passes one event, as its own kind, along the links from `next` on.
class ResolverChain::Pass final : public EventVisitor {
public:
    Pass(const ResolverChain& chain, const RulesResolver& rules, const GameState& state, Rng& draws, std::size_t next)
        : next(next), chain_(chain), rules_(rules), state_(state), draws_(draws) {}

    // The link after the one that returned the last result, and that result.
    std::size_t next;
    EventPtr result;

// One override per event kind, each forwarding to the template with the concrete type, so the
// kind's bit is known at compile time.
#define VORRALD_VISIT_PASS(Kind) \
    void visit(const std::shared_ptr<Kind>& event) override { pass(event); }
    VORRALD_EVENT_KINDS(VORRALD_VISIT_PASS)
#undef VORRALD_VISIT_PASS

private:
    template <class Kind>
    void pass(const std::shared_ptr<Kind>& event) {
        constexpr EventKindSet kind = eventKindBit<Kind>;
        const std::size_t pieces = chain_.pieces_.size(), effects = chain_.effects_.size();
        // Most kinds of event are changed by no piece or no effect on the board.
        if (next < pieces && !(chain_.piecesResolve_ & kind)) next = pieces;
        // With 3 pieces and 2 effects, links 0 to 2 are pieces, 3 and 4 effects, and 5 the rules.
        // If neither group handles the kind, `next` goes from 0 to 3 and then to 5.
        if (next >= pieces && next < pieces + effects && !(chain_.effectsResolve_ & kind)) next = pieces + effects;
        while (next < pieces + effects + 1) {
            // Advanced before the link runs, so on an early return `next` already points past the
            // link that made the replacement and that link does not see its own result.
            const std::size_t link = next++;
            EventPtr resolved;
            if (link < pieces) {
                const PiecePtr& piece = chain_.pieces_[link];
                if (!(piece->data->resolvedKinds() & kind)) continue;
                resolved = piece->data->resolveAs(event, piece);
            } else if (link < pieces + effects) {
                const AppliedEffectPtr& effect = *chain_.effects_[link - pieces];
                if (!(effect->data->resolvedKinds() & kind)) continue;
                resolved = effect->data->resolveAs(event, effect);
            } else {
                resolved = rules_.resolveAs(event, state_, draws_);
            }
            // A null result or the same pointer both mean the link left the event as it was.
            if (resolved && resolved != event) {
                result = std::move(resolved);
                return;
            }
        }
        // Here `next` equals the number of links, which ends the loop in `resolve`.
        result = event;
    }

    const ResolverChain& chain_;
    const RulesResolver& rules_;
    const GameState& state_;
    Rng& draws_;
};

void ResolverChain::collect(const Board& board) {
    // Both the address and the version are compared, since two different boards could carry the
    // same version number.
    if (piecesBoard_ != &board || piecesVersion_ != board.version()) {
        pieces_.assign(board.pieces().begin(), board.pieces().end());
        piecesBoard_ = &board;
        piecesVersion_ = board.version();
        piecesResolve_ = 0;
        for (const PiecePtr& piece : pieces_) piecesResolve_ |= piece->data->resolvedKinds();
    }
    effects_.clear();
    effectsResolve_ = 0;
    for (const PiecePtr& piece : pieces_)
        for (const AppliedEffectPtr& effect : piece->effects) {
            effects_.push_back(&effect);
            effectsResolve_ |= effect->data->resolvedKinds();
        }
}

EventPtr ResolverChain::resolve(EventPtr event, const RulesResolver& rules, const GameState& state, Rng& draws) const {
    const std::size_t links = pieces_.size() + effects_.size() + 1;
    // If link 1 returns another event, the next `Pass` starts at link 2. The rules link is always
    // present, so the loop runs at least once even on an empty board.
    for (std::size_t next = 0; next < links;) {
        Pass pass(*this, rules, state, draws, next);
        event->accept(pass);
        event = std::move(pass.result);
        next = pass.next;
    }
    return event;
}

}  // namespace vorrald
