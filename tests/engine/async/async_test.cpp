/*
 * Checks coroutine tasks and the virtual scheduler together. Small coroutines sleep on a
 * VirtualScheduler; a test starts them detached, runs the queue and then compares results, clock
 * and log, so the delays cost no real time. The scheduler, logger and result variables are passed
 * by reference and must outlive the tasks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "async/detached.h"
#include "async/task.h"
#include "async/virtual_scheduler.h"
#include "support/recording_logger.h"

namespace vorrald {
namespace {

using namespace std::chrono_literals;
using testing::RecordingLogger;

Task<int> answerAfter(Scheduler& scheduler, Duration delay, int value) {
    co_await scheduler.sleep(delay);
    co_return value;
}

Task<int> failAfter(Scheduler& scheduler, Duration delay) {
    co_await scheduler.sleep(delay);
    throw std::runtime_error("boom");
    co_return 0;
}

// Even a zero sleep suspends, so each addition costs one trip through the queue.
Task<void> addStep(Scheduler& scheduler, long& sum, long i) {
    co_await scheduler.sleep(0ms);
    sum += i;
}

Task<void> addUpTo(Scheduler& scheduler, long& sum, long count) {
    for (long i = 1; i <= count; ++i) co_await addStep(scheduler, sum, i);
}

// The name is taken by value so that the coroutine frame owns it: the temporary made from the
// caller's literal is gone by the time the task resumes.
Task<void> record(Scheduler& scheduler, Duration delay, std::string name, std::vector<std::string>& log) {
    co_await scheduler.sleep(delay);
    log.push_back(name + "@" + std::to_string(scheduler.now().count()));
}

TEST(Task, IsLazyAndDeliversValueAfterVirtualTime) {
    VirtualScheduler scheduler;
    RecordingLogger logger;
    int result = 0;
    bool started = false;
    auto sum = [](Scheduler& s, int& out, bool& began) -> Task<void> {
        began = true;
        // The awaits run one after the other, so the clock ends at 30 + 20 = 50 ms, and out stays
        // 0 until both values are there: 4 + 5 = 9.
        out = co_await answerAfter(s, 30ms, 4) + co_await answerAfter(s, 20ms, 5);
    };
    Task<void> task = sum(scheduler, result, started);
    EXPECT_FALSE(started) << "a task runs only when awaited or started";
    startDetached(std::move(task), logger, "Test");
    EXPECT_TRUE(started);
    EXPECT_EQ(result, 0);
    scheduler.runUntilIdle();
    EXPECT_EQ(result, 9);
    EXPECT_EQ(scheduler.now(), 50ms);
    EXPECT_TRUE(logger.records.empty());
}

TEST(Task, ExceptionReachesTheAwaiterAndADetachedTaskLogsIt) {
    VirtualScheduler scheduler;
    RecordingLogger logger;
    std::string caught;
    auto awaiting = [](Scheduler& s, std::string& out) -> Task<void> {
        try {
            co_await failAfter(s, 10ms);
        } catch (const std::runtime_error& e) {
            out = e.what();
        }
    };
    startDetached(awaiting(scheduler, caught), logger, "Test");
    // Nothing here catches the exception, so it leaves the task and startDetached logs it under
    // the source name it was given.
    auto unobserved = [](Scheduler& s) -> Task<void> { co_await failAfter(s, 10ms); };
    startDetached(unobserved(scheduler), logger, "GameProvider");
    scheduler.runUntilIdle();

    EXPECT_EQ(caught, "boom");
    // One record for two failures: the one caught by its awaiter never reaches the logger.
    ASSERT_EQ(logger.records.size(), 1u);
    EXPECT_EQ(logger.records[0].level, LogLevel::error);
    EXPECT_EQ(logger.records[0].source, "GameProvider");
    EXPECT_NE(logger.records[0].message.find("boom"), std::string::npos);
}

TEST(VirtualScheduler, ResumesByDueTimeThenByOrderOfScheduling) {
    VirtualScheduler scheduler;
    RecordingLogger logger;
    std::vector<std::string> log;
    startDetached(record(scheduler, 100ms, "late", log), logger, "Test");
    startDetached(record(scheduler, 50ms, "first", log), logger, "Test");
    startDetached(record(scheduler, 50ms, "second", log), logger, "Test");
    startDetached(record(scheduler, 0ms, "zero", log), logger, "Test");
    EXPECT_TRUE(log.empty()) << "even a zero wait goes through the queue";
    EXPECT_EQ(scheduler.pending(), 4u);

    // Three of the four are due by 60 ms: one at 0 and two at 50. The clock then stands at the
    // limit, not at the last wait that was due.
    EXPECT_EQ(scheduler.runUntil(60ms), 3u);
    EXPECT_EQ(scheduler.now(), 60ms);
    EXPECT_EQ(scheduler.runUntilIdle(), 1u);
    EXPECT_EQ(log, (std::vector<std::string>{"zero@0", "first@50", "second@50", "late@100"}));
}

// Every wait suspends through the queue, so a long sequence of awaits never deepens the stack,
// even where symmetric transfer is not a tail call (debug and sanitizer builds).
TEST(VirtualScheduler, LongChainsOfAwaitsStayFlat) {
    VirtualScheduler scheduler;
    RecordingLogger logger;
    long total = 0;
    startDetached(addUpTo(scheduler, total, 200000), logger, "Test");
    scheduler.runUntilIdle();
    // The sum n(n + 1) / 2 comes out only if every step ran exactly once.
    EXPECT_EQ(total, 200000L * 200001L / 2);
}

}  // namespace
}  // namespace vorrald
