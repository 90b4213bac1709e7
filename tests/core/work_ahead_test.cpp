#include "core/work_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace kvarvin {
namespace {

// The work is done by the time wait() returns, and waited for however the object is left:
// a thread still running when the program ends would abort it, and work left running could
// outlive what it writes into.
TEST(WorkAhead, IsDoneWhenWaitedForAndWaitedForWhenLeft) {
    std::atomic<int> done{0};
    const auto slowWork = [&done] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++done;
    };
    {
        WorkAhead left(slowWork);
        EXPECT_TRUE(left.started());
    }
    EXPECT_EQ(done, 1);

    WorkAhead work(slowWork);
    work.wait();
    EXPECT_EQ(done, 2);
    work.wait();
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace kvarvin
