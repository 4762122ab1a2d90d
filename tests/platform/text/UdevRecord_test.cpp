// The properties of a device's record in udev's database.

#include "platform/text/UdevRecord.h"

#include <gtest/gtest.h>

namespace {

// Only "E:" lines give properties, split at the first '=', so a value may itself hold '='. A line
// with no '=' or with an empty name is dropped. An unterminated last line still counts, and a
// repeated name keeps its later value.
TEST(UdevRecord, PropertiesAreTheELinesSplitAtTheirFirstEquals) {
    using Properties = std::map<std::string, std::string>;
    struct Case {
        const char* what;
        std::string record;
        Properties properties;
    } const cases[] = {
        {"other kinds of line", "I:4108231\nS:disk/by-id/x\nE:A=1\nG:systemd\n", {{"A", "1"}}},
        {"equals in the value", "E:TYPE_DETAIL=a=b\n", {{"TYPE_DETAIL", "a=b"}}},
        {"empty value", "E:EMPTY=\n", {{"EMPTY", ""}}},
        {"no equals, no name", "E:NOTHING\nE:=x\n", {}},
        {"cut last line", "E:A=1\nE:B=tw", {{"A", "1"}, {"B", "tw"}}},
        {"the later of two wins", "E:A=1\nE:A=2\n", {{"A", "2"}}},
        {"empty record", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text::UdevRecordProperties(c.record), c.properties) << c.what;
}

}  // namespace
