/*
 * Feeds the follow-up rules one event at a time and compares the names of the events they send
 * through a dispatcher that only records them. No state handler takes part, so a test first sets
 * hit points, strength or the effect list by hand to what the rules should find, then passes the
 * event. The recorded names are the outcome that is checked, and an error left in the log fails
 * the test as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "async/detached.h"
#include "content/effects.h"
#include "content/player_family_pieces.h"
#include "model/applied_effect.h"
#include "model/piece.h"
#include "rules/follow_up_rules.h"
#include "support/recording_logger.h"

namespace vorrald {
namespace {

// Notes the kind of every event the rules send, and lets a test play what applying it would do.
class RecordingDispatcher final : public EventDispatcher {
public:
    std::vector<std::string> sent;
    std::function<void(const EventPtr&)> apply = [](const EventPtr&) {};

    Task<EventPtr> dispatch(EventPtr event) override {
        sent.emplace_back(event->kindName());
        // Runs before the dispatch task completes, so a change made here is in place by the time
        // its result can be awaited.
        apply(event);
        co_return event;
    }
};

class FollowUps : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(logger.messages(LogLevel::error).empty()); }

    testing::RecordingLogger logger;
    // Must stay above rules, which is constructed from it: members are initialised in the order of
    // their declaration.
    RecordingDispatcher dispatcher;
    FollowUpRules rules{dispatcher};
    BoardPiecePtr rook = BoardPiece::create(kind<PlayerRook1PieceData>(), {1, 0});

    std::vector<std::string> followUpsOf(EventPtr event) {
        // Drops the names of an earlier call, so one test can call this several times and compare
        // only the latest answer.
        dispatcher.sent.clear();
        // The recording dispatcher never waits, so the rules run to their end at once.
        startDetached(rules.handleEvent(event), logger, "test");
        return dispatcher.sent;
    }
};

TEST_F(FollowUps, DamageKillsOnlyWhenNoHitPointIsLeft) {
    for (const int hp : {2, 1, 0, -1}) {
        // The event's amount of 1 is not subtracted here; hp already stands for what the hit left.
        // So hp 1 sends nothing, while 0 and -1 both send the kill.
        rook->hp = hp;
        const auto expected = hp < 1 ? std::vector<std::string>{"KillPieceEvent"} : std::vector<std::string>{};
        EXPECT_EQ(followUpsOf(std::make_shared<DamagePieceEvent>(nullptr, rook, 1)), expected) << hp;
    }
}

TEST_F(FollowUps, ChangedStrengthIsAnnouncedAndStrengthZeroRemovesTheEffect) {
    const auto effect = AppliedEffect::create(kind<RegrowthEffectData>(), rook, rook, 1);
    EXPECT_EQ(followUpsOf(std::make_shared<IncrementEffectStrengthEvent>(effect)),
              std::vector<std::string>{"UpdateEffectEvent"});
    EXPECT_EQ(followUpsOf(std::make_shared<DecrementEffectStrengthEvent>(effect)),
              std::vector<std::string>{"UpdateEffectEvent"});
    // Set by hand because nothing here applies the decrement: the strength was still 1 after the
    // two events above, which is why that decrement was answered with an update.
    effect->strength = 0;
    EXPECT_EQ(followUpsOf(std::make_shared<DecrementEffectStrengthEvent>(effect)),
              std::vector<std::string>{"RemoveEffectEvent"});
}

// The added effect acts at once; only what is still on the piece afterwards is announced.
TEST_F(FollowUps, AddedEffectActsThenWhatStaysIsUpdated) {
    struct Case {
        bool onThePiece, goesWhenItActs;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases{
        {true, false, {"InstantEffectEvent", "UpdateEffectEvent"}},
        {true, true, {"InstantEffectEvent"}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        const auto& regrowth = kind<RegrowthEffectData>();
        rook->effects.clear();
        if (c.onThePiece) rook->effects.push_back(AppliedEffect::create(regrowth, rook, rook, 1));
        // Set anew for each case, as the lambda holds a reference to the case of this pass. In the
        // second case the effect leaves the piece while InstantEffectEvent is being dispatched, so
        // no UpdateEffectEvent may follow.
        dispatcher.apply = [&](const EventPtr& event) {
            if (c.goesWhenItActs && event->kindName() == "InstantEffectEvent") rook->effects.clear();
        };
        EXPECT_EQ(followUpsOf(std::make_shared<AddEffectEvent>(regrowth, nullptr, rook, 1)), c.sent)
            << c.onThePiece << c.goesWhenItActs;
    }
}

TEST_F(FollowUps, APieceThatJoinsTheBoardGetsItsInstantTurn) {
    EXPECT_EQ(followUpsOf(std::make_shared<BoardAddPieceEvent>(rook)),
              std::vector<std::string>{"InstantBoardPieceEvent"});
}

}  // namespace
}  // namespace vorrald
