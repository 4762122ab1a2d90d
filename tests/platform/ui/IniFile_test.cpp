/*
 * Tests the INI settings layer at three levels: integer parsing, where TryStrToInt returns an
 * optional and StrToInt throws ui::Exception; pure text edits in ui::ini, where Lookup, KeysOf,
 * Write and Delete take the whole file text and return a result or new text; and ui::IniFile,
 * which reads and writes through an os files object. Disk tests use LinuxFiles in a fresh mkdtemp
 * folder that TearDown removes. The quote tests use FakeFiles, a map from path to contents.
 * UserCopyTest adds a shipped file and a user path whose folder is made only on the first write.
 * Each table row carries its input and expected result, and the input is streamed into the failure
 * message.
 */
#include "platform/ui/IniFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "platform/os/fake/FakeFiles.h"
#include "platform/os/linux/LinuxFiles.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Exception.h"

namespace {

namespace fs = std::filesystem;

// ---- Integers: decimal, or hexadecimal after "0x"; anything else is no integer.

struct IntCase {
    const char* text;
    // std::nullopt means the text must not convert at all, which is a different result from
    // converting to zero.
    std::optional<int> value;
};

class StrToIntTest : public ::testing::TestWithParam<IntCase> {};

// The text is printed inside quotes so that a failing empty case, or one that starts with a blank,
// can be seen in the message.
TEST_P(StrToIntTest, Converts) {
    const IntCase& c = GetParam();
    EXPECT_EQ(ui::TryStrToInt(c.text), c.value) << '"' << c.text << '"';
}

// "$ff" is hexadecimal too, giving 255. "2147483647" is the largest int; one more, or 0x100000000
// (2^32), is out of range and gives nullopt rather than a wrapped value. Leading blanks, trailing
// letters, a sign after "0x", a doubled sign and a bare "0x" are all rejected.
INSTANTIATE_TEST_SUITE_P(
    Table, StrToIntTest,
    ::testing::Values(IntCase{"0", 0}, IntCase{"42", 42}, IntCase{"-3", -3}, IntCase{"+7", 7},
                      IntCase{"0x1F", 31}, IntCase{"0X10", 16}, IntCase{"$ff", 255},
                      IntCase{"2147483647", 2147483647},
                      // nothing else converts
                      IntCase{"", std::nullopt}, IntCase{"0x", std::nullopt},
                      IntCase{"0x-1", std::nullopt}, IntCase{"12abc", std::nullopt},
                      IntCase{"1.5", std::nullopt}, IntCase{" 5", std::nullopt},
                      IntCase{"+-1", std::nullopt}, IntCase{"abc", std::nullopt},
                      IntCase{"2147483648", std::nullopt}, IntCase{"0x100000000", std::nullopt}));

// StrToInt returns the value or throws ui::Exception with exactly this message. FAIL after the
// call catches the case where nothing is thrown.
TEST(StrToInt, RaisesTheLibrarysMessage) {
    EXPECT_EQ(ui::StrToInt("0x0A"), 10);
    try {
        ui::StrToInt("x2");
        FAIL() << "no exception";
    } catch (const ui::Exception& e) {
        EXPECT_STREQ(e.what(), "'x2' is not a valid integer value");
    }
}

// ---- Pure edits of INI text.

constexpr char kSample[] =
    "; made by hand\n"
    "[SET]\n"
    "Tit = Hello  \n"
    "showgg=1\n"
    "odd line without equals\n"
    "\n"
    "[Txt1]\n"
    "con=2\n"
    "[set]\n"
    "Tit=second section is ignored\n"
    "Extra=only here\n";

// value is nullopt when the key is not in the first section of that name.
struct LookupCase {
    const char* section;
    const char* key;
    std::optional<std::string> value;
};

class IniLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(IniLookupTest, FindsTheFirstMatchWithoutRegardToCase) {
    const LookupCase& c = GetParam();
    // Lookup searches only the first [SET]/[set] in kSample, so "Extra" from the second one is not
    // found. The line without '=' is no key, and "con" belongs to Txt1, not SET.
    EXPECT_EQ(ui::ini::Lookup(kSample, c.section, c.key), c.value) << c.section << "/" << c.key;
}

INSTANTIATE_TEST_SUITE_P(
    Table, IniLookupTest,
    ::testing::Values(LookupCase{"SET", "Tit", "Hello"},  // blanks trimmed
                      LookupCase{"set", "TIT", "Hello"}, LookupCase{"SET", "ShowGG", "1"},
                      LookupCase{"txt1", "CON", "2"},
                      // only the first section of a name counts
                      LookupCase{"SET", "Extra", std::nullopt},
                      LookupCase{"SET", "odd line without equals", std::nullopt},
                      LookupCase{"ry", "c", std::nullopt}, LookupCase{"SET", "con", std::nullopt}));

// Windows' profile functions end a line at CR LF, LF or a lone CR alike.
TEST(IniText, EveryKindOfLineEndEndsALine) {
    // The three texts use lone CRs; LF with one CR LF and no final line end; and empty lines made
    // by CR CR and by LF followed by CR. All must give the same value and keys.
    for (const char* text : {"[SET]\rTit=Mac\rShowGG=1\r", "[SET]\nTit=Mac\r\nShowGG=1",
                             "[SET]\r\rTit=Mac\n\rShowGG=1\r\n"}) {
        EXPECT_EQ(ui::ini::Lookup(text, "SET", "ShowGG"), "1") << text;
        // The empty lines made by CR CR or LF CR must not show up as keys.
        EXPECT_EQ(ui::ini::KeysOf(text, "SET"), (std::vector<std::string>{"Tit", "ShowGG"}))
            << text;
    }
}

TEST(IniText, KeysOfASectionInFileOrder) {
    // The section is matched without regard to case. Only the first section of that name is read,
    // the line without '=' is skipped, and keys come back spelled as in the file.
    EXPECT_EQ(ui::ini::KeysOf(kSample, "set"), (std::vector<std::string>{"Tit", "showgg"}));
    EXPECT_TRUE(ui::ini::KeysOf(kSample, "none").empty());
}

// name becomes the test's name through the lambda at the end of the instantiation, so it must stay
// letters and digits only.
struct EditCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;  // nullptr: delete the key
    const char* after;
};

class IniEditTest : public ::testing::TestWithParam<EditCase> {};

// Write and Delete return the new text. The expected text pins every byte, so any change to
// untouched lines fails.
TEST_P(IniEditTest, ChangesOneLineAndKeepsTheRest) {
    const EditCase& c = GetParam();
    const std::string after = c.value ? ui::ini::Write(c.before, c.section, c.key, c.value)
                                      : ui::ini::Delete(c.before, c.section, c.key);
    EXPECT_EQ(after, c.after);
}

// A replaced line becomes "Key=value" with the key as the caller spells it and no blanks ("showgg
// = 0 " becomes "ShowGG=1"). A new key goes after the section's last key, ahead of blank lines. A
// missing section is appended. New lines take the file's own line end (CR LF, lone CR, or LF for
// an empty file).
INSTANTIATE_TEST_SUITE_P(
    Table, IniEditTest,
    ::testing::Values(EditCase{"EmptyFileGetsSection", "", "SET", "ShowGG", "1",
                               "[SET]\nShowGG=1\n"},
                      EditCase{"ReplacesTheKeysLine", "; c\n[set]\nA=1\nshowgg = 0 \nB=2\n", "SET",
                               "ShowGG", "1", "; c\n[set]\nA=1\nShowGG=1\nB=2\n"},
                      EditCase{"AddsAfterTheSectionsLastKey", "[SET]\nA=1\n\n[ry]\nc=0\n", "SET",
                               "ShowGG", "1", "[SET]\nA=1\nShowGG=1\n\n[ry]\nc=0\n"},
                      EditCase{"AddsUnderAnEmptySection", "[SET]\n[ry]\n", "SET", "ShowGG", "1",
                               "[SET]\nShowGG=1\n[ry]\n"},
                      EditCase{"AppendsANewSection", "[ry]\nc=0", "SET", "ShowGG", "1",
                               "[ry]\nc=0\n[SET]\nShowGG=1\n"},
                      // found by fuzzing: the CR of a cut-off CR LF must not stay alone
                      EditCase{"CompletesALastLineCutAfterItsCr", "A=1\r\n[SET\r", "SET", "ShowGG",
                               "1", "A=1\r\n[SET\r\nShowGG=1\r\n"},
                      // a file of lone CRs gets its own line end
                      EditCase{"KeepsLoneCrLineEnds", "[SET]\rA=1\r", "SET", "ShowGG", "1",
                               "[SET]\rA=1\rShowGG=1\r"},
                      EditCase{"ReplacesInALoneCrFile", "[SET]\rShowGG=0\rB=2\r", "SET", "ShowGG",
                               "1", "[SET]\rShowGG=1\rB=2\r"},
                      EditCase{"CompletesALastLineOfALoneCrFile", "[SET]\rA=1", "SET", "B", "2",
                               "[SET]\rA=1\rB=2\r"},
                      // a byte-order mark is no part of the first section's name, and stays
                      EditCase{"KeepsAByteOrderMark", "\xEF\xBB\xBF[SET]\nShowGG=0\n", "SET",
                               "ShowGG", "1", "\xEF\xBB\xBF[SET]\nShowGG=1\n"},
                      EditCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", "SET", "ShowGG", "1",
                               "\xEF\xBB\xBF[SET]\nShowGG=1\n"},
                      EditCase{"KeepsCrLfLineEnds", "[SET]\r\nA=1\r\n", "SET", "ShowGG", "1",
                               "[SET]\r\nA=1\r\nShowGG=1\r\n"},
                      EditCase{"ReplacesKeepingCrLf", "[SET]\r\nShowGG=0\r\nB=2\r\n", "SET",
                               "SHOWGG", "1", "[SET]\r\nSHOWGG=1\r\nB=2\r\n"},
                      EditCase{"DeletesTheKeyOnly", "[SET]\r\nA=1\r\nShowGG=1\r\n;note\r\n", "set",
                               "showgg", nullptr, "[SET]\r\nA=1\r\n;note\r\n"},
                      EditCase{"DeletesALastLineWithoutEnd", "[SET]\nShowGG=1", "SET", "ShowGG",
                               nullptr, "[SET]\n"},
                      EditCase{"DeleteOfAMissingKeyChangesNothing", "[SET]\nA=1\n", "SET", "ShowGG",
                               nullptr, "[SET]\nA=1\n"},
                      // a key of the same name in another section is not touched
                      EditCase{"OtherSectionsKeyIsKept", "[ry]\nShowGG=5\n", "SET", "ShowGG",
                               nullptr, "[ry]\nShowGG=5\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The INI file on disk, through the real files.

class IniFileTest : public ::testing::Test {
  protected:
    // mkdtemp rewrites the XXXXXX in place, so pattern must be a writable array. ASSERT_NE stops
    // SetUp if no folder could be made.
    void SetUp() override {
        char pattern[] = "/tmp/inifile-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/Quillet.dll";
    }
    // Removing the whole folder also clears anything a failing test left behind.
    void TearDown() override { fs::remove_all(dir); }
    // Writes in binary so line ends are not translated. The temporary stream is closed at the end
    // of the statement, so the file is complete before the next step.
    void Put(const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    std::string Get() const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::string dir;
    std::string path;
    os::linux_::LinuxFiles files;
};

// Reads fall back to their defaults, and neither reading nor DeleteKey on a missing file may
// create it.
TEST_F(IniFileTest, MissingFileReadsAsDefaultsAndIsNotCreatedByReading) {
    ui::IniFile ini(files, path);
    EXPECT_EQ(ini.ReadString("SET", "Tit", "default"), "default");
    EXPECT_EQ(ini.ReadInteger("Txt1", "con", 7), 7);
    EXPECT_FALSE(ini.ReadBool("SET", "ShowGG", false));
    EXPECT_TRUE(ini.ReadSection("SET").empty());
    ini.DeleteKey("SET", "ShowGG");
    EXPECT_FALSE(fs::exists(path));
}

// ReadBool is true for any nonzero integer, including "0x20". ReadInteger follows TryStrToInt, so
// "12abc" and an empty value give the default. ReadString returns "" for a key that is present but
// empty. Section and key match without regard to case, and the result is UTF-8.
TEST_F(IniFileTest, TypedReads) {
    Put("[SET]\nShowGG=1\nNo=0\nHex=0x20\nBad=12abc\nNeg=-4\nEmpty=\nTit=Orrel软件\n");
    const ui::IniFile ini(files, path);
    EXPECT_TRUE(ini.ReadBool("SET", "ShowGG", false));
    EXPECT_FALSE(ini.ReadBool("SET", "No", true));
    EXPECT_TRUE(ini.ReadBool("SET", "Hex", false));
    EXPECT_EQ(ini.ReadInteger("SET", "Hex", 0), 32);
    EXPECT_EQ(ini.ReadInteger("SET", "Bad", 9), 9);  // not a number: the default
    EXPECT_TRUE(ini.ReadBool("SET", "Bad", true));
    EXPECT_EQ(ini.ReadInteger("SET", "Neg", 0), -4);
    EXPECT_EQ(ini.ReadInteger("SET", "Empty", 5), 5);
    EXPECT_EQ(ini.ReadString("SET", "Empty", "default"), "");  // present but empty is empty
    EXPECT_EQ(ini.ReadString("set", "tit", ""), "Orrel软件");
}

TEST_F(IniFileTest, TextsAreCutAt2047BytesBetweenCharacters) {
    const std::string ascii(3000, 'a');
    // 1023 Chinese characters take 2046 bytes; the next one would pass the limit.
    std::string chinese = "x";
    // The leading "x" adds one GBK byte, so 1 + 1023 × 2 = 2047 bytes fills the limit exactly. A
    // cut between characters lands right at 2047 rather than inside a character.
    for (int i = 0; i < 1100; ++i) chinese += "中";
    Put("[SET]\nA=" + ascii + "\nB=" + chinese + "\nC=" + std::string(2047, 'c') + "\n");
    const ui::IniFile ini(files, path);
    EXPECT_EQ(ini.ReadString("SET", "A", ""), std::string(2047, 'a'));
    const std::string b = ini.ReadString("SET", "B", "");
    // The limit is counted in GBK bytes, while the returned text is UTF-8.
    EXPECT_EQ(text::gbk::ByteLength(b), 2047u);
    // 中 is three bytes in UTF-8, so the last three bytes must form a whole 中, not a fragment of
    // one.
    EXPECT_EQ(b.substr(b.size() - 3), "中");
    // A value of exactly 2047 bytes is kept whole.
    EXPECT_EQ(ini.ReadString("SET", "C", "").size(), 2047u);
}

// With no file, the first write makes it with LF line ends and true written as "1". The second
// IniFile shows the bytes reached the disk.
TEST_F(IniFileTest, FirstWriteCreatesTheFile) {
    ui::IniFile ini(files, path);
    ini.WriteBool("SET", "ShowGG", true);
    EXPECT_EQ(Get(), "[SET]\nShowGG=1\n");
    EXPECT_TRUE(ini.ReadBool("SET", "ShowGG", false));  // the open file sees its own write
    EXPECT_TRUE(ui::IniFile(files, path).ReadBool("SET", "ShowGG", false));
}

// "  odd line" has no '=', so the new key goes after Tit, the section's last key. Deleting it must
// restore the exact original bytes, CR LFs included.
TEST_F(IniFileTest, WriteAndDeleteKeepEverythingElse) {
    const std::string before =
        "; announcement\r\n[SET]\r\nTit=Orrel\r\n  odd "
        "line\r\n\r\n[Txt1]\r\ncon=1\r\n0=功能\r\n[ry]\r\nc=0\r\n";
    Put(before);
    ui::IniFile ini(files, path);
    ini.WriteString("SET", "ShowGG", "1");
    EXPECT_EQ(Get(),
              "; announcement\r\n[SET]\r\nTit=Orrel\r\nShowGG=1\r\n  odd "
              "line\r\n\r\n[Txt1]\r\ncon=1\r\n0=功能\r\n"
              "[ry]\r\nc=0\r\n");
    ini.DeleteKey("SET", "ShowGG");
    EXPECT_EQ(Get(), before);
    EXPECT_FALSE(ini.ReadBool("SET", "ShowGG", false));
}

// The IniFile exists before the file is changed behind its back. The write rereads the file, so
// the outside Tit line is kept.
TEST_F(IniFileTest, WriteReadsTheFileAfreshSoOtherChangesSurvive) {
    ui::IniFile ini(files, path);
    Put("[SET]\nTit=changed meanwhile\n");
    ini.WriteString("SET", "ShowGG", "1");
    EXPECT_EQ(Get(), "[SET]\nTit=changed meanwhile\nShowGG=1\n");
}

// 来 in GBK (C0 B4) looks like an overlong UTF-8 form; the file is GBK all the same.
TEST_F(IniFileTest, AGbkFileWhoseBytesMimicUtf8ReadsAsGbk) {
    // Raw bytes, written without conversion. The read must decode them as GBK and return UTF-8
    // "来".
    Put("[SET]\nTit=\xC0\xB4\n");
    ui::IniFile ini(files, path);
    EXPECT_EQ(ini.ReadString("SET", "Tit", ""), "来");
}

TEST_F(IniFileTest, GbkFileReadsAndStaysGbk) {
    // FromUtf8 turns the text into GBK bytes. After the write the whole file, the new value
    // included, must still be GBK.
    Put(text::gbk::FromUtf8("[SET]\nTit=软件特色\n"));
    ui::IniFile ini(files, path);
    EXPECT_EQ(ini.ReadString("SET", "Tit", ""), "软件特色");
    ini.WriteString("SET", "Tab1", "联系");
    EXPECT_EQ(Get(), text::gbk::FromUtf8("[SET]\nTit=软件特色\nTab1=联系\n"));
}

// The mode must be the same after a rewrite, so the write must not leave a new file with default
// permissions.
TEST_F(IniFileTest, KeepsTheFilesPermissions) {
    Put("[SET]\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ui::IniFile(files, path).WriteString("SET", "ShowGG", "1");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The error names the full path, and none of the missing folders may be created. DeleteKey on the
// same path must not throw.
TEST_F(IniFileTest, WriteToAFolderThatIsMissingRaisesAndCreatesNothing) {
    const std::string missing = dir + "/no/such/folder/Quillet.dll";
    ui::IniFile ini(files, missing);
    try {
        ini.WriteString("SET", "ShowGG", "1");
        FAIL() << "no exception";
    } catch (const ui::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + missing);
    }
    EXPECT_FALSE(fs::exists(dir + "/no"));
    EXPECT_NO_THROW(ini.DeleteKey("SET", "ShowGG"));  // deleting reports nothing
}

TEST_F(IniFileTest, UnreadableFileIsNeverReplaced) {
    // A folder in the file's place can be neither read nor written as a file.
    fs::create_directory(path);
    // A file inside the folder shows the folder was neither removed nor replaced.
    fs::path inside = fs::path(path) / "keep";
    std::ofstream(inside) << "x";
    ui::IniFile ini(files, path);
    EXPECT_EQ(ini.ReadString("SET", "Tit", "d"), "d");
    EXPECT_THROW(ini.WriteString("SET", "ShowGG", "1"), ui::Exception);
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(fs::exists(inside));
    // The temporary folder holds only the path itself, so the failed write left no other file
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()),
              1);  // no leftovers
}

// A file without any write bit is read-only for everyone, root included.
TEST_F(IniFileTest, ReadOnlyFileIsRefusedAndKept) {
    Put("[SET]\nTit=x\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The write throws, and the next line checks that the contents are unchanged.
    EXPECT_THROW(ui::IniFile(files, path).WriteString("SET", "ShowGG", "1"), ui::Exception);
    EXPECT_EQ(Get(), "[SET]\nTit=x\n");
}

TEST_F(IniFileTest, WritingTheValueAlreadyThereStillWrites) {
    // As the system's profile strings do: a read-only file refuses even an unchanged value.
    Put("[SET]\nShowGG=1\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    try {
        ui::IniFile(files, path).WriteString("SET", "ShowGG", "1");
        // ADD_FAILURE rather than FAIL, so the check on the file's contents below still runs.
        ADD_FAILURE() << "the write was skipped";
    } catch (const ui::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
    EXPECT_EQ(Get(), "[SET]\nShowGG=1\n");
}

// An installed program's settings: the shipped file under the prefix, the user's copy in a
// folder of the user's own that does not exist yet.
class UserCopyTest : public IniFileTest {
  protected:
    // UserFile gets the user's path, its folder and the shipped file, in that order. The config
    // folder is deliberately not created.
    void SetUp() override {
        IniFileTest::SetUp();
        fs::create_directory(dir + "/lib");
        shipped = dir + "/lib/Quillet.dll";
        std::ofstream(shipped, std::ios::binary) << kShipped;
        file = {dir + "/config/vantrel/Quillet.dll", dir + "/config/vantrel", shipped};
    }
    std::string Read(const std::string& p) const {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // CR LF line ends, so the test shows the user's copy keeps them.
    static constexpr char kShipped[] = "[SET]\r\nTit=Orrel\r\n[Txt1]\r\ncon=1\r\n0=功能\r\n";
    std::string shipped;
    text::UserFile file;
};

// FileName reports the user's path even while reads come from the shipped file.
TEST_F(UserCopyTest, ReadsTheShippedFileUntilTheFirstWriteMakesTheUsersCopy) {
    ui::IniFile ini(files, file);
    EXPECT_EQ(ini.FileName(), file.path);
    EXPECT_EQ(ini.ReadString("SET", "Tit", ""), "Orrel");
    ini.DeleteKey("SET", "ShowGG");  // nothing to delete: nothing is made
    EXPECT_FALSE(fs::exists(dir + "/config"));

    ini.WriteString("SET", "ShowGG", "1");
    EXPECT_EQ(Read(file.path), "[SET]\r\nTit=Orrel\r\nShowGG=1\r\n[Txt1]\r\ncon=1\r\n0=功能\r\n");
    // The user's folder is created with owner-only permissions.
    EXPECT_EQ(fs::status(file.folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(Read(shipped), kShipped);  // the installed file is never written

    // From now on the user's copy counts, whatever the shipped file says.
    std::ofstream(shipped, std::ios::binary) << "[SET]\nTit=Updated\n";
    // A fresh IniFile finds the user's copy and ignores the changed shipped file.
    const ui::IniFile again(files, file);
    EXPECT_EQ(again.ReadString("SET", "Tit", ""), "Orrel");
    EXPECT_TRUE(again.ReadBool("SET", "ShowGG", false));
}

// Deleting a key found only in the shipped text still creates the user's copy, holding everything
// except that key.
TEST_F(UserCopyTest, AKeyDeletedFromTheShippedTextMakesTheUsersCopyWithoutIt) {
    std::ofstream(shipped, std::ios::binary) << "[SET]\nShowGG=1\nTit=Orrel\n";
    ui::IniFile ini(files, file);
    EXPECT_TRUE(ini.ReadBool("SET", "ShowGG", false));
    ini.DeleteKey("SET", "ShowGG");
    EXPECT_EQ(Read(file.path), "[SET]\nTit=Orrel\n");
    EXPECT_EQ(Read(shipped), "[SET]\nShowGG=1\nTit=Orrel\n");
}

// An unreadable shipped file makes the write throw instead of starting the user's copy from empty
// text.
TEST_F(UserCopyTest, AShippedFileThatCannotBeReadIsNeverCopiedAsEmpty) {
    fs::remove(shipped);
    fs::create_directory(shipped);  // something in its place that no one reads as a file
    ui::IniFile ini(files, file);
    EXPECT_THROW(ini.WriteString("SET", "ShowGG", "1"), ui::Exception);
    EXPECT_FALSE(fs::exists(file.path));
}

// Quotes around a whole value are the system's way to keep its blanks: one pair goes.
struct QuoteCase {
    const char* line;
    const char* value;
};

class IniQuoteTest : public ::testing::TestWithParam<QuoteCase> {};

// FakeFiles holds the file in memory, and IniFile also accepts a plain path.
TEST_P(IniQuoteTest, OnePairOfQuotesIsDropped) {
    os::fake::FakeFiles files;
    files.files["Quillet.dll"] = std::string("[SET]\n") + GetParam().line + "\n";
    EXPECT_EQ(ui::IniFile(files, "Quillet.dll").ReadString("SET", "Tit", "default"),
              GetParam().value)
        << GetParam().line;
}

// Blanks outside the quotes are trimmed first, blanks inside are kept. Only the outermost pair
// goes: "\"\"twice\"\"" gives "\"twice\"", and "\"a\" and \"b\"" loses only its first and last
// quote. A lone quote or a mismatched pair is left as is.
INSTANTIATE_TEST_SUITE_P(
    Table, IniQuoteTest,
    ::testing::Values(QuoteCase{"Tit=\"Orrel 公告\"", "Orrel 公告"},
                      QuoteCase{"Tit='Orrel'", "Orrel"},
                      QuoteCase{"Tit=\"  blanks kept  \"", "  blanks kept  "},
                      QuoteCase{"Tit = \"trimmed outside\"  ", "trimmed outside"},
                      QuoteCase{"Tit=\"\"", ""}, QuoteCase{"Tit=''", ""},
                      // only one pair, and only a matching one
                      QuoteCase{"Tit=\"\"twice\"\"", "\"twice\""},
                      QuoteCase{"Tit=\"mixed'", "\"mixed'"}, QuoteCase{"Tit=\"", "\""},
                      QuoteCase{"Tit=say \"hi\"", "say \"hi\""},
                      QuoteCase{"Tit=\"a\" and \"b\"", "a\" and \"b"}));

}  // namespace
