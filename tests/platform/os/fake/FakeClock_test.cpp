/*
 * Checks that the fake provider's clock returns the set millisecond instant and floors it to whole
 * seconds, so -1000 ms gives -1 and -1001 ms gives -2, counting each of the two reads.
 */
#include <gtest/gtest.h>

#include "platform/os/fake/FakeProvider.h"

namespace {

// Whole seconds round toward the past, as time() does, also before 1970.
TEST(FakeClock, GivesTheSetInstantAndItsWholeSeconds) {
    struct Case {
        std::int64_t ms, seconds;
    };
    for (const Case& c : {Case{1'102'044'645'999, 1'102'044'645}, Case{0, 0}, Case{-1, -1},
                          Case{-1000, -1}, Case{-1001, -2}}) {
        os::fake::FakeProvider fake;
        fake.clock.now = c.ms;
        const os::Clock& clock = *fake.Get().clock;
        EXPECT_EQ(clock.NowMilliseconds(), c.ms);
        EXPECT_EQ(clock.NowSeconds(), c.seconds) << c.ms;
        EXPECT_EQ(fake.clock.reads, 2);
    }
}

}  // namespace
