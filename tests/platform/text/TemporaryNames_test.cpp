/*
 * Pins the temporary-file naming used for writing files. TemporaryName appends ".~", the writer's
 * two numbers, a third number and ".tmp" to the file name. ReadTemporaryName reverses this for a
 * given file: it decides whether a name is that file's temporary and, when all three numbers are
 * present, which writer made it.
 */
#include "platform/text/TemporaryNames.h"

#include <gtest/gtest.h>

namespace {

using text::TemporaryFile;
using text::Writer;

TEST(TemporaryNames, ANameReadsBackAsItsWriter) {
    const std::string name = text::TemporaryName("检测报告.txt", {4321, 987654321}, 77);
    EXPECT_EQ(name, "检测报告.txt.~4321.987654321.77.tmp");
    const TemporaryFile read = text::ReadTemporaryName("检测报告.txt", name);
    EXPECT_TRUE(read.ours);
    EXPECT_EQ(read.writer, (Writer{4321, 987654321}));
}

TEST(TemporaryNames, OnlyTheFilesOwnTemporariesAreOurs) {
    struct Case {
        const char* name;
        bool ours;
        bool hasWriter;
    };
    const Case cases[] = {
        {"Quillet.dll.~12.34.56.tmp", true, true},
        {"Quillet.dll.~123.tmp", true, false},  // an older name: the random number alone
        {"Quillet.dll", false, false},
        {"Quillet.dll.~.tmp", false, false},
        {"Quillet.dll.~12.34.tmp", false, false},
        {"Quillet.dll.~12.x4.56.tmp", false, false},
        {"Quillet.dll.~0.34.56.tmp", false, false},            // no process has PID 0
        {"Quillet.dll.~99999999999.34.56.tmp", false, false},  // beyond any PID
        {"Quillet.dll.~12.34.56.tmp.bak", false, false},
        {"other.dll.~12.34.56.tmp", false, false},
        {"Quillet.dll.bak.~12.34.56.tmp", false, false},
    };
    for (const Case& c : cases) {
        const TemporaryFile read = text::ReadTemporaryName("Quillet.dll", c.name);
        EXPECT_EQ(read.ours, c.ours) << c.name;
        EXPECT_EQ(read.writer.has_value(), c.hasWriter) << c.name;
    }
}

}  // namespace
