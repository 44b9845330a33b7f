/*
 * Covers four small runtime pieces: the queue that delays callbacks until deliver, the random
 * sources, and the service and trace scopes, which put back the earlier state when they end.
 */
#include "platform/system/DeferredQueue.hpp"
#include "platform/system/Random.hpp"
#include "platform/system/Services.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

#include <thread>

using namespace platform;

// deliver runs only what was queued when it began and returns that count, 3. The callback posted
// meanwhile stays pending for the next call, so a callback that reposts itself cannot keep one
// delivery going forever.
TEST(DeferredQueue, DeliversInPostOrderAndDefersWhatIsPostedDuringDelivery)
{
    DeferredQueue queue;
    std::vector<int> seen;
    queue.post([&] { seen.push_back(1); });
    queue.post([&] {
        seen.push_back(2);
        queue.post([&] { seen.push_back(4); });
    });
    queue.post([&] { seen.push_back(3); });
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(queue.deliver(), 3u);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.pending(), 1u);
    queue.deliver();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
}

TEST(DeferredQueue, AcceptsPostsFromAnotherThread)
{
    DeferredQueue queue;
    int sum = 0;
    std::thread worker([&] {
        for (int i = 1; i <= 100; ++i) {
            // i is captured by value because the worker's loop is over when the callbacks run.
            // They run on the delivering thread, after the join, so sum needs no lock: 1 + ... +
            // 100 = 5050.
            queue.post([&sum, i] { sum += i; });
        }
    });
    worker.join();
    queue.deliver();
    EXPECT_EQ(sum, 5050);
}

TEST(Random, DrawsStayInTheHalfOpenUnitInterval)
{
    DefaultRandom random(42);
    for (int i = 0; i < 10000; ++i) {
        double r = random.next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
    ScriptedRandom scripted{0.25, 1.0, -3.0};
    EXPECT_EQ(scripted.next(), 0.25);
    EXPECT_LT(scripted.next(), 1.0); // a scripted 1 is clamped below 1
    EXPECT_EQ(scripted.next(), 0.0);
    ScriptedRandom a, b; // the fallback is repeatable
    EXPECT_EQ(a.next(), b.next());
}

TEST(Services, ScopesInstallAndRestore)
{
    auto clock = std::make_shared<ManualClock>();
    clock->set(1234);
    Clock* before = services().clock.get();
    {
        ServicesScope scope({clock, nullptr, nullptr});
        EXPECT_EQ(services().clock->milliseconds(), 1234);
        // A null entry leaves the service already installed in place.
        EXPECT_NE(services().random, nullptr);
    }
    EXPECT_EQ(services().clock.get(), before);
}

TEST(Trace, CaptureCollectsLinesAndNests)
{
    TraceCapture outer;
    trace("first");
    {
        TraceCapture inner;
        trace("second");
        EXPECT_TRUE(inner.contains("sec"));
    }
    EXPECT_EQ(outer.lines(), std::vector<std::string>{"first"});
}
