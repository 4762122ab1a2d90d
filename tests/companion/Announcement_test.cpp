/*
 * Tests the companion's announcement helpers over settings text kept by fake files. ModeOf turns
 * the first command-line argument into a start mode, AppendHeaderLine builds the header with CR
 * separators, and EndsBeforeShowing, FeatureLines and HonourRows read an IniFile that SettingsTest
 * builds over a fixed path. FeatureLinesTest reuses that fixture with a table of file texts and
 * expected lines, so each table row is one complete settings file.
 */
#include "companion/Announcement.h"

#include <gtest/gtest.h>

#include "platform/os/fake/FakeFiles.h"
#include "platform/ui/IniFile.h"

namespace {

// Only the exact strings "1" and "2" pick a mode; a leading zero, a trailing space, a longer
// number or an empty argument all fall back to Plain.
TEST(StartMode, FromTheFirstArgument) {
    using companion::StartMode;
    const struct {
        const char* argument;
        StartMode mode;
    } cases[] = {{"1", StartMode::Automatic}, {"2", StartMode::OnDemand}, {"", StartMode::Plain},
                 {"3", StartMode::Plain},     {"01", StartMode::Plain},   {"1 ", StartMode::Plain},
                 {"12", StartMode::Plain}};
    for (const auto& c : cases)
        EXPECT_EQ(companion::ModeOf(c.argument), c.mode) << '"' << c.argument << '"';
}

TEST(HeaderText, EveryAddedLineFollowsOneCr) {
    // The CR is added even when the header is empty, so a header built from a second line alone
    // starts with a line break.
    EXPECT_EQ(companion::AppendHeaderLine("", "B"), "\rB");  // also after an empty header
    EXPECT_EQ(companion::AppendHeaderLine("A", "B"), "A\rB");
    EXPECT_EQ(companion::AppendHeaderLine(companion::AppendHeaderLine("A", "B"), "C"), "A\rB\rC");
}

class SettingsTest : public ::testing::Test {
  protected:
    // Each call overwrites the same path in the shared fake files before wrapping it, so a test
    // can build several differently filled IniFiles in sequence.
    ui::IniFile With(const std::string& text) {
        const std::string path = "/opt/v/Quillet.dll";
        files.files[path] = text;
        return ui::IniFile(files, path);
    }
    os::fake::FakeFiles files;
};

// ShowGG=1 ends the run early only for an automatic start; on-demand and plain starts always show
// the window.
TEST_F(SettingsTest, OnlyAnAutomaticStartWithTheChoiceSetEndsEarly) {
    using companion::StartMode;
    const auto set = With("[SET]\nShowGG=1\n");
    EXPECT_TRUE(companion::EndsBeforeShowing(StartMode::Automatic, set));
    EXPECT_FALSE(companion::EndsBeforeShowing(StartMode::OnDemand, set));
    EXPECT_FALSE(companion::EndsBeforeShowing(StartMode::Plain, set));
    EXPECT_FALSE(companion::EndsBeforeShowing(StartMode::Automatic, With("[SET]\nShowGG=0\n")));
    EXPECT_FALSE(companion::EndsBeforeShowing(StartMode::Automatic, With("[SET]\nShowGG=yes\n")));
    // Section and key names match regardless of case, and a hex value of 0x2 counts as set,
    // whereas 0 and yes do not.
    EXPECT_TRUE(companion::EndsBeforeShowing(StartMode::Automatic, With("[set]\nshowgg=0x2\n")));
    EXPECT_FALSE(companion::EndsBeforeShowing(StartMode::Automatic, With("")));
}

struct FeatureCase {
    const char* name;
    const char* file;
    std::vector<std::string> lines;
};

// The fixture supplies With; the parameter supplies the file text and the expected lines.
class FeatureLinesTest : public SettingsTest, public ::testing::WithParamInterface<FeatureCase> {};

TEST_P(FeatureLinesTest, Collects) {
    EXPECT_EQ(companion::FeatureLines(With(GetParam().file)), GetParam().lines);
}

// In these cases, con gives the count and keys 0 to con-1 are read in number order. "k" yields an
// empty line, and an empty value is dropped. A malformed or negative count yields nothing. The
// last lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Table, FeatureLinesTest,
    ::testing::Values(
        // "k" is an empty line, an empty value is skipped
        FeatureCase{"TextKAndEmpty", "[Txt1]\ncon=3\n0=快速\n1=k\n2=\n", {"快速", ""}},
        FeatureCase{"InNumberOrderNotFileOrder", "[Txt1]\n2=c\n0=a\ncon=3\n1=b\n", {"a", "b", "c"}},
        FeatureCase{"OnlyBelowTheCount", "[Txt1]\ncon=2\n0=a\n1=b\n2=c\n", {"a", "b"}},
        FeatureCase{"MissingNumbersAreSkipped", "[Txt1]\ncon=10\n3=d\n7=h\n", {"d", "h"}},
        // a key is found only under its own decimal spelling
        FeatureCase{"OtherSpellingsAreNotNumbers", "[Txt1]\ncon=10\n01=x\n+2=y\n 3 = z\n", {"z"}},
        FeatureCase{"FirstOfDuplicateKeys", "[Txt1]\ncon=1\n0=first\n0=second\n", {"first"}},
        FeatureCase{"HexCount", "[Txt1]\ncon=0x2\n0=a\n1=b\n", {"a", "b"}},
        FeatureCase{"MalformedCountIsZero", "[Txt1]\ncon=2a\n0=a\n", {}},
        FeatureCase{"NegativeCountAddsNothing", "[Txt1]\ncon=-5\n0=a\n", {}},
        FeatureCase{
            "HugeCountStillFinds", "[Txt1]\ncon=2147483647\n0=a\n1999999999=z\n", {"a", "z"}},
        FeatureCase{"NoSection", "[SET]\n0=a\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Row n reads keys n, na and nx for n from 1 to c, and a missing key leaves its field empty. So
// with c=2, a file holding only 2x still gives an empty first row.
TEST_F(SettingsTest, HonourRowsTakeTheCountEvenWhenKeysAreMissing) {
    using Row = companion::HonourRow;
    EXPECT_EQ(companion::HonourRows(With("[ry]\nc=2\n1=张三\n1a=北京\n1x=★★★\n")),
              (std::vector<Row>{{"张三", "北京", "★★★"}, {"", "", ""}}));
    EXPECT_EQ(companion::HonourRows(With("[ry]\nc=2\n2x=★\n")),
              (std::vector<Row>{{"", "", ""}, {"", "", "★"}}));
    // A negative or non-numeric row count yields no rows.
    EXPECT_TRUE(companion::HonourRows(With("[ry]\nc=-1\n1=a\n")).empty());
    EXPECT_TRUE(companion::HonourRows(With("[ry]\nc=x\n1=a\n")).empty());
    EXPECT_TRUE(companion::HonourRows(With("")).empty());
}

// A count of two billion is cut to kMaxHonourRows rows, and the first row is still read from key
// 1.
TEST_F(SettingsTest, AMistypedRowCountIsCut) {
    const auto rows = companion::HonourRows(With("[ry]\nc=2000000000\n1=a\n"));
    ASSERT_EQ(rows.size(), static_cast<size_t>(companion::kMaxHonourRows));
    EXPECT_EQ(rows.front().name, "a");
}

}  // namespace
