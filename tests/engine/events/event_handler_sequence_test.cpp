#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "async/detached.h"
#include "async/virtual_scheduler.h"
#include "events/event_handler_sequence.h"
#include "support/recording_logger.h"

namespace vorrald {
namespace {

using namespace std::chrono_literals;

// A part that notes when it starts and ends with an event; it waits on the clock where told to.
class Part final : public EventHandler<> {
public:
    Part(std::string name, std::vector<std::string>& journal, Scheduler& scheduler, Duration wait)
        : name_(std::move(name)), journal_(journal), scheduler_(scheduler), wait_(wait) {}

    Task<void> handleGainPawnsEvent(std::shared_ptr<GainPawnsEvent>) override {
        if (wait_ == Duration::zero()) {
            journal_.push_back(name_);
            return {};
        }
        return waitThenNote();
    }

private:
    Task<void> waitThenNote() {
        journal_.push_back(name_ + " starts");
        co_await scheduler_.sleep(wait_);
        journal_.push_back(name_ + " ends");
    }

    std::string name_;
    std::vector<std::string>& journal_;
    Scheduler& scheduler_;
    Duration wait_;
};

// Each part finishes with the event before the next one starts, whether or not any of them waits;
// when none waits the sequence returns a completed task, and kinds no part handles pass through.
TEST(EventHandlerSequence, PartsRunInOrderEachAfterThePreviousHasFinished) {
    struct Case {
        Duration firstWait, secondWait;
        std::vector<std::string> journal;
        bool waits;
    };
    const std::vector<Case> cases{
        {0ms, 0ms, {"a", "b", "c"}, false},
        {10ms, 0ms, {"a starts", "a ends", "b", "c"}, true},
        {0ms, 10ms, {"a", "b starts", "b ends", "c"}, true},
        {10ms, 20ms, {"a starts", "a ends", "b starts", "b ends", "c"}, true},
    };
    for (const Case& c : cases) {
        VirtualScheduler scheduler;
        testing::RecordingLogger logger;
        std::vector<std::string> journal;
        Part a("a", journal, scheduler, c.firstWait), b("b", journal, scheduler, c.secondWait),
            last("c", journal, scheduler, 0ms);
        EventHandlerSequence<Part, Part, Part> sequence(a, b, last);

        Task<void> task = sequence.handleEvent(std::make_shared<GainPawnsEvent>(1));
        EXPECT_EQ(task.valid(), c.waits) << c.journal.size();
        startDetached(std::move(task), logger, "test");
        scheduler.runUntilIdle();
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(scheduler.now(), c.firstWait + c.secondWait);

        journal.clear();
        EXPECT_FALSE(sequence.handleEvent(std::make_shared<SpendPawnsEvent>(1)).valid());
        EXPECT_TRUE(journal.empty());
        EXPECT_TRUE(logger.messages(LogLevel::error).empty());
    }
}

}  // namespace
}  // namespace vorrald
