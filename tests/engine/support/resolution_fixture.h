#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/applied_effect.h"
#include "model/game_state.h"
#include "model/piece.h"
#include "model/rng.h"
#include "round/resolver_chain.h"
#include "rules/new_round.h"

namespace vorrald::testing {

// The event as kind `Kind`, or null; tests may look at kinds directly.
template <class Kind>
std::shared_ptr<Kind> as(const EventPtr& event) {
    return std::dynamic_pointer_cast<Kind>(event);
}

// A round's board (the King stands at (0, 0)) with helpers to put pieces and effects on it, and
// resolution in the pipeline's order without the core rules: every board piece's kind, then
// every applied effect of those pieces, sub-events depth first. Resolution stops at a fixed depth
// so that a tree that would grow without end fails the test instead of overflowing the stack.
class ResolutionFixture : public ::testing::Test {
protected:
    GameState state;

    ResolutionFixture() { setUpNewRound(state); }

    BoardPiecePtr place(const PieceData& kind, Coord coord) {
        auto piece = BoardPiece::create(kind, coord);
        state.board.addPiece(piece);
        return piece;
    }

    AppliedEffectPtr apply(const EffectData& kind, const PiecePtr& source, const PiecePtr& target, int strength) {
        auto effect = AppliedEffect::create(kind, source, target, strength);
        target->effects.push_back(effect);
        return effect;
    }

    static constexpr int depthLimit = 64;

    EventPtr resolve(EventPtr event) {
        chain_.collect(state.board);
        return resolveTree(std::move(event), 0);
    }

    // Every event of a resolved tree in the order it would be applied.
    static void flatten(const EventPtr& event, std::vector<EventPtr>& out) {
        for (const auto& pre : event->preEventList()) flatten(pre, out);
        out.push_back(event);
        for (const auto& post : event->postEventList()) flatten(post, out);
    }
    static std::vector<EventPtr> flatten(const EventPtr& event) {
        std::vector<EventPtr> out;
        flatten(event, out);
        return out;
    }

    template <class Kind>
    static std::vector<std::shared_ptr<Kind>> allOf(const EventPtr& tree) {
        std::vector<std::shared_ptr<Kind>> found;
        for (const auto& event : flatten(tree))
            if (auto match = as<Kind>(event)) found.push_back(match);
        return found;
    }

private:
    EventPtr resolveTree(EventPtr event, int depth) {
        if (depth > depthLimit) {
            ADD_FAILURE() << "resolution deeper than " << depthLimit << " events";
            return event;
        }
        EventPtr resolved = chain_.resolve(std::move(event), noRules_, state, draws_);
        for (const EventPtr& sub : resolved->subEvents()) {
            EventPtr subResolved = resolveTree(sub, depth + 1);
            if (subResolved != sub) resolved->replaceSubEvent(sub, std::move(subResolved));
        }
        return resolved;
    }

    ResolverChain chain_;
    // Rules that pass every event on unchanged.
    const RulesResolver noRules_;
    Rng draws_{1};
};

}  // namespace vorrald::testing
