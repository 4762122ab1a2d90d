/*
 * Feeds /proc/<pid>/stat lines to StartTimeTicks, which should return field 22, the start time,
 * counted from the last ')'. A process name holding spaces, parentheses or digits therefore cannot
 * shift the fields. A line cut before field 22, one with no parenthesised name, or a non-numeric
 * field 22 gives nullopt.
 */
#include "platform/text/ProcPidStat.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    const char* line;
    std::optional<std::uint64_t> ticks;
};

// Captured from a running system; the names are what a process may set with prctl.
const Case kCases[] = {
    {"Plain",
     "4242 (sleep) S 4200 4242 4200 34816 4242 4194304 97 0 0 0 0 0 0 0 20 0 1 0 1234567 "
     "5541888 240 18446744073709551615 1 1 0 0 0 0 0 0 0 0 0 0 17 1 0 0 0 0 0\n",
     1234567},
    {"NameWithSpacesAndParentheses",
     "77 (a) b (c) d) R 1 77 77 0 -1 4194560 1 0 0 0 0 0 0 0 20 0 1 0 99 0 0 "
     "18446744073709551615 0 0 0 0 0 0 0 0 0 0 0 0 17 0 0 0 0 0 0",
     99},
    {"NameThatLooksLikeFields",
     "8 (1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20) S "
     "1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 555 0",
     555},
    {"CutShort", "8 (x) S 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0", std::nullopt},
    {"NoName", "8 x S 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 555 0", std::nullopt},
    {"NotANumber", "8 (x) S 1 1 1 0 -1 0 0 0 0 0 0 0 0 0 20 0 1 0 55x 0", std::nullopt},
    {"Empty", "", std::nullopt},
};

TEST(ProcPidStat, StartTimeIsFieldTwentyTwoCountedAfterTheLastParenthesis) {
    // One test loops over all cases, so streaming c.name marks which row failed.
    for (const Case& c : kCases) EXPECT_EQ(text::StartTimeTicks(c.line), c.ticks) << c.name;
}

}  // namespace
