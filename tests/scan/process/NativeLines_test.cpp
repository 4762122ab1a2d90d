// One list of X windows and a compositor's native windows: each window once, its PID from the
// server that vouches for it.

#include "scan/process/NativeLines.h"

#include <gtest/gtest.h>

namespace {

using os::ClientOf;

// Compared as "pid|title|class|vouched|server".
std::vector<std::string> Rows(const std::vector<ListedWindow>& windows) {
    std::vector<std::string> rows;
    // The input order is kept, so each expected list also fixes where the native windows fall
    // relative to the X windows.
    for (const ListedWindow& w : windows)
        rows.push_back(std::to_string(w.pid) + "|" + w.title + "|" + w.windowClass + "|" +
                       (w.pidVouched ? "v" : "-") + "|" +
                       (w.server == ClientOf::kXServer ? "X" : "W"));
    return rows;
}

// One merge case: the X server's top-level windows, the compositor's native windows, and the rows
// expected after merging. The name becomes the test's suffix.
struct MergeCase {
    const char* name;
    // Each X window is {pid, title, class, vanished, vouched}. A true fourth value ends the X
    // lines at that point, and the fifth value says the server vouches for the PID.
    std::vector<os::TopLevelWindow> x;
    // Each native window is {pid, title, class, flag}. Flagged entries never become rows of their
    // own: the X lines stand for them.
    std::vector<os::NativeWindow> native;
    std::vector<std::string> rows;
};

class MergeWindowsTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(MergeWindowsTest, ListsEachWindowOnceFromTheSourceThatVouchesForItsPid) {
    // X windows are passed first and native windows second. The expected rows pin both each
    // window's fields and the order of the result.
    EXPECT_EQ(Rows(MergeWindows(GetParam().x, GetParam().native)), GetParam().rows);
}

// Traced cases. A vouched X window 10 and a native window 10 with the same title give only the X
// row. An unvouched X window 10 is dropped instead, and the native row follows the other X rows,
// keeping the native class spelling and a "W" server. PID 0 matches nothing, so both rows stay,
// neither of them vouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeWindowsTest,
    ::testing::Values(
        MergeCase{"NativeAfterX",
                  {{10, "xterm", "XTerm", false, true}},
                  {{20, "终端", "foot", false}, {30, "Files", "org.gnome.Nautilus", false}},
                  {"10|xterm|XTerm|v|X", "20|终端|foot|v|W", "30|Files|org.gnome.Nautilus|v|W"}},
        MergeCase{"XWaylandsEntriesAreTheXLines",
                  {{10, "xterm", "XTerm", false, true}},
                  {{10, "xterm", "XTerm", true}, {11, "other", "Other", true}},
                  {"10|xterm|XTerm|v|X"}},
        // KDE names XWayland's windows without saying so: the same PID and title.
        MergeCase{"AVouchedXLineKeepsItsPlace",
                  {{10, "xterm", "XTerm", false, true}, {12, "b", "B", false, true}},
                  {{10, "xterm", "xterm", false}},
                  {"10|xterm|XTerm|v|X", "12|b|B|v|X"}},
        MergeCase{"TheCompositorsWordReplacesAWindowsOwnClaim",
                  {{12, "b", "B", false, true}, {10, "xterm", "XTerm", false, false}},
                  {{10, "xterm", "xterm", false}},
                  {"12|b|B|v|X", "10|xterm|xterm|v|W"}},
        MergeCase{"AnUnknownPidMatchesNothingAndIsNeverVouched",
                  {{0, "remote", "R", false, false}},
                  {{0, "remote", "R", false}},
                  {"0|remote|R|-|X", "0|remote|R|-|W"}},
        MergeCase{"AVanishedXWindowEndsTheXLinesOnly",
                  {{10, "a", "A", false, true}, {0, "", "", true}, {11, "c", "C", false, true}},
                  {{20, "n", "N", false}},
                  {"10|a|A|v|X", "20|n|N|v|W"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only unflagged native windows become tree entries, each at depth 0 and keeping its class and
// title.
TEST(NativeTreeWindows, AreTopLevelWindowsWithoutXWaylands) {
    const std::vector<os::TreeWindow> tree =
        NativeTreeWindows({{1, "终端", "foot", false}, {2, "x", "XTerm", true}});
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].depth, 0);
    EXPECT_EQ(tree[0].windowClass, "foot");
    EXPECT_EQ(tree[0].title, "终端");
}

}  // namespace
