// The shared X connection against standard tools on the same display: atoms, batched tree and
// property reads, windows that vanish, and a new connection after the server dropped ours.

#include "platform/os/linux/XSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "platform/os/linux/XcbTopLevelWindows.h"
#include "platform/text/WindowTexts.h"
#include "tests/support/E2e.h"

namespace {

using os::linux_::XPropertyRequest;
using os::linux_::XSession;

std::string WindowMaker() {
    return e2e::BinDir() + "/window_maker";
}

// Id, class and title of the top-level windows xwininfo lists, top-most first.
struct Listed {
    xcb_window_t id;
    std::string cls, title;
};
std::vector<Listed> XwininfoWindows() {
    std::vector<Listed> windows;
    for (const std::string& line : e2e::TopLevelWindows()) {
        std::istringstream fields(line);
        std::string id, cls, title;
        std::getline(fields, id, '\t');
        std::getline(fields, cls, '\t');
        std::getline(fields, title);
        windows.push_back({static_cast<xcb_window_t>(std::stoul(id, nullptr, 16)), cls, title});
    }
    return windows;
}

// Makes the server drop connection `victim`, as xkill does: it ends the client that owns a
// resource, here a window made for the purpose.
void DropConnection(xcb_connection_t* victim, xcb_window_t root) {
    const xcb_window_t w = xcb_generate_id(victim);
    xcb_create_window(victim, XCB_COPY_FROM_PARENT, w, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    free(xcb_get_input_focus_reply(victim, xcb_get_input_focus(victim), nullptr));
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_kill_client(c, w);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
}

class XSessionE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        if (!std::filesystem::exists(WindowMaker())) GTEST_SKIP() << "window_maker not built";
        for (const char* tool : {"xlsatoms", "xprop", "xwininfo"})
            if (e2e::Run(std::string("command -v ") + tool).empty())
                GTEST_SKIP() << tool << " not installed";
    }
};

TEST_F(XSessionE2e, AtomsAgreeWithXlsatoms) {
    XSession x;
    ASSERT_NE(x.Connection(), nullptr);
    x.Intern({"WM_STATE", "UTF8_STRING", "_NET_WM_NAME"});
    for (const char* name : {"WM_STATE", "UTF8_STRING", "_NET_WM_NAME", "WM_CLASS"}) {
        std::smatch m;
        const std::string out = e2e::Run(std::string("xlsatoms -name ") + name);
        ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(^(\d+)\s)"))) << name << ": " << out;
        EXPECT_EQ(x.Atom(name), std::stoul(m[1])) << name;
    }
}

TEST_F(XSessionE2e, BatchedReadsAgreeWithXwininfoAndXprop) {
    e2e::Process maker(WindowMaker(),
                       {"Plain", "SessionPlain", "中文标题", "会话类", "", "Untitled"});
    ASSERT_TRUE(e2e::WaitFor([] {
        for (const Listed& w : XwininfoWindows())
            if (w.cls == "Untitled") return true;
        return false;
    }));
    XSession x;
    ASSERT_NE(x.Connection(), nullptr);
    const std::vector<os::linux_::XTree> root = x.Collect(x.RequestTrees({x.Root()}));
    ASSERT_EQ(root.size(), 1u);
    ASSERT_FALSE(root[0].gone);
    const std::vector<Listed> listed = XwininfoWindows();  // top-most first
    std::vector<xcb_window_t> children(root[0].children.rbegin(), root[0].children.rend());
    ASSERT_EQ(children.size(), listed.size());

    const std::vector<os::linux_::XWindowNames> names = x.Collect(x.RequestNames(children));
    ASSERT_EQ(names.size(), children.size());
    int ours = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i], listed[i].id) << i;
        EXPECT_FALSE(names[i].gone);
        EXPECT_EQ(names[i].windowClass, listed[i].cls) << i;
        EXPECT_EQ(names[i].title, listed[i].title) << i;
        ours += listed[i].cls == "SessionPlain" || listed[i].cls == "会话类" ||
                listed[i].cls == "Untitled";
    }
    EXPECT_EQ(ours, 3);

    // A 32-bit property as xprop prints it, and one the window lacks.
    const xcb_window_t first = children.front();
    std::vector<XPropertyRequest> asked{{first, x.Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 4},
                                        {first, x.Atom("WM_STATE"), XCB_GET_PROPERTY_TYPE_ANY, 4},
                                        {first, XCB_ATOM_WM_CLASS, XCB_ATOM_INTEGER, 64}};
    const std::vector<os::linux_::XProperty> props = x.Collect(x.RequestProperties(asked));
    uint32_t pid = 0;
    ASSERT_TRUE(props[0].Card32(pid));
    EXPECT_NE(e2e::Run("xprop -id " + std::to_string(first) + " _NET_WM_PID")
                  .find("= " + std::to_string(pid)),
              std::string::npos);
    EXPECT_FALSE(props[1].present);  // no window manager set WM_STATE
    EXPECT_FALSE(props[1].gone);
    EXPECT_FALSE(props[2].present);  // WM_CLASS is a STRING, not an INTEGER
    EXPECT_TRUE(props[2].bytes.empty());
}

// The title xprop shows in a UTF-8 locale: _NET_WM_NAME when set, else WM_NAME.
std::string XpropTitle(xcb_window_t id) {
    const std::string out = e2e::Run("LC_ALL=C.UTF-8 xprop -notype -id " + std::to_string(id) +
                                     " _NET_WM_NAME WM_NAME 2>/dev/null");
    std::smatch m;
    for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
        if (std::regex_search(out, m, std::regex(std::string("(^|\n)") + name + " = \"(.*)\"\n")))
            return m[2];
    }
    return {};
}

// Windows whose titles are written the ways real clients write them, each listed with the
// text xprop decodes (or, where xprop follows the letter of ICCCM, the text the client meant).
TEST_F(XSessionE2e, TitlesOfEveryEncodingReadAsXpropShowsThem) {
    // What xmessage writes for the title "进程测试窗口": GB 2312 and JIS X 0208 segments.
    const std::string compound =
        "1b2428413d781b24284244781b2428413262"
        "4a541b2428426359387d";
    e2e::Process maker(WindowMaker(),
                       {"进程测试 UTF-8",
                        "Utf8Title",
                        "--repeat",
                        "测",
                        "171",
                        "Repeated",
                        "--raw",
                        "Compound",
                        "WM_NAME=COMPOUND_TEXT:" + compound,  //
                        "--raw",
                        "Latin1",
                        "WM_NAME=STRING:436166e9",  //
                        "--raw",
                        "Utf8UnderString",
                        "WM_NAME=STRING:e6a380e6b58b",  //
                        "--raw",
                        "BrokenNetName",
                        "_NET_WM_NAME=UTF8_STRING:436166e9;WM_NAME=STRING:436166e9",  //
                        "--raw",
                        "BrokenNetNameAlone",
                        "_NET_WM_NAME=UTF8_STRING:e6b58be6"});
    std::optional<e2e::Process> xmessage;
    if (!e2e::Run("command -v xmessage").empty())
        xmessage.emplace("/usr/bin/env", std::vector<std::string>{"LC_ALL=C.UTF-8", "xmessage",
                                                                  "-title", "消息标题", "hi"});
    ASSERT_TRUE(e2e::WaitFor([&] {
        std::set<std::string> classes;
        for (const Listed& w : XwininfoWindows()) classes.insert(w.cls);
        return classes.count("BrokenNetNameAlone") && (!xmessage || classes.count("Xmessage"));
    }));

    struct Expected {
        std::string title;
        bool xpropAgrees;
    };
    std::string repeated;
    for (int i = 0; i < 171; ++i) repeated += "测";
    const std::map<std::string, Expected> expected{
        {"Utf8Title", {"进程测试 UTF-8", true}},
        {"Repeated", {repeated, true}},
        {"Compound", {"进程测试窗口", true}},
        {"Latin1", {"Café", true}},
        {"Xmessage", {"消息标题", true}},
        // xprop takes STRING as Latin-1 by the letter; these bytes are UTF-8 as meant.
        {"Utf8UnderString", {"检测", false}},
        // A broken _NET_WM_NAME gives way to WM_NAME, or stands with U+FFFD when alone.
        {"BrokenNetName", {"Café", false}},
        {"BrokenNetNameAlone", {"测\uFFFD", false}},
    };
    XSession x;
    ASSERT_NE(x.Connection(), nullptr);
    std::vector<xcb_window_t> ids;
    std::vector<std::string> classes;
    for (const Listed& w : XwininfoWindows()) {
        if (!expected.count(w.cls)) continue;
        ids.push_back(w.id);
        classes.push_back(w.cls);
    }
    EXPECT_EQ(ids.size(), xmessage ? expected.size() : expected.size() - 1);
    const auto names = x.Collect(x.RequestNames(ids));
    for (size_t i = 0; i < ids.size(); ++i) {
        const Expected& e = expected.at(classes[i]);
        EXPECT_EQ(names[i].title, e.title) << classes[i];
        if (e.xpropAgrees) {
            EXPECT_EQ(XpropTitle(ids[i]), e.title) << classes[i];
        }
    }
}

// A client's huge texts cost what a line shows: the title is read as far as a line can show
// it, and WM_CLASS's class part is found behind a huge instance part.
TEST_F(XSessionE2e, HugeTitlesAndClassesAreReadOnlyAsFarAsALineShows) {
    const auto hex = [](const std::string& bytes) {
        static const char digits[] = "0123456789abcdef";
        std::string out;
        for (unsigned char c : bytes) {
            out += digits[c >> 4];
            out += digits[c & 15];
        }
        return out;
    };
    const std::string instance(60000, 'i');
    const std::string longClass(1000, 'C');
    e2e::Process maker(
        WindowMaker(),
        {"--repeat", "窗口标题", "8534", "HugeTitle",  // 102,408 bytes
         "--raw", "LongInstance",
         "WM_CLASS=STRING:" + hex(instance + '\0' + "ShortClass" + '\0'),  //
         "--raw", "LongBoth", "WM_CLASS=STRING:" + hex(instance + '\0' + longClass + '\0')});
    // xwininfo cannot show such classes: the windows are found by what they are made with.
    XSession x;
    ASSERT_NE(x.Connection(), nullptr);
    std::map<std::string, os::linux_::XWindowNames> byClass;
    ASSERT_TRUE(e2e::WaitFor([&] {
        const auto trees = x.Collect(x.RequestTrees({x.Root()}));
        if (trees.empty()) return false;
        byClass.clear();
        for (auto& names : x.Collect(x.RequestNames(trees[0].children)))
            byClass[names.windowClass] = names;
        return byClass.count("HugeTitle") && byClass.count("ShortClass") &&
               byClass.count(longClass);
    })) << "behind 60,000 bytes of instance, or read whole when its tail was not enough";

    const std::string& title = byClass.at("HugeTitle").title;
    // Whole characters of three bytes, more than a line's 109 GBK bytes, far below 100 KB.
    EXPECT_TRUE(title.starts_with("窗口标题窗口标题"));
    EXPECT_TRUE(text::IsValidUtf8(title));
    EXPECT_EQ(title.size() % 3, 0u);
    EXPECT_GE(title.size() / 3 * 2, 127u);
    EXPECT_LE(title.size(), 1024u);
}

TEST_F(XSessionE2e, AWindowThatVanishedReadsAsGone) {
    XSession x;
    xcb_connection_t* c = x.Connection();
    ASSERT_NE(c, nullptr);
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, x.Root(), 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_destroy_window(c, w);
    const auto trees = x.Collect(x.RequestTrees({w, x.Root()}));
    EXPECT_TRUE(trees[0].gone);
    EXPECT_FALSE(trees[1].gone);
    const auto names = x.Collect(x.RequestNames({w}));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].gone);
    // The connection survives the errors.
    EXPECT_TRUE(x.Live());
    EXPECT_EQ(x.Connection(), c);
}

TEST_F(XSessionE2e, ANewConnectionFollowsOneTheServerDropped) {
    XSession x;
    xcb_connection_t* c = x.Connection();
    ASSERT_NE(c, nullptr);
    const xcb_atom_t wmState = x.Atom("WM_STATE");
    EXPECT_EQ(x.Generation(), 1u);
    DropConnection(c, x.Root());
    // The next read finds the connection closed.
    EXPECT_TRUE(x.Property({x.Root(), wmState, XCB_GET_PROPERTY_TYPE_ANY, 0}).gone);
    EXPECT_FALSE(x.Live());

    ASSERT_NE(x.Connection(), nullptr);
    EXPECT_TRUE(x.Live());
    EXPECT_EQ(x.Generation(), 2u);
    EXPECT_EQ(x.Atom("WM_STATE"), wmState);
    os::linux_::XcbTopLevelWindows windows(x);
    EXPECT_EQ(windows.List().size(), XwininfoWindows().size());
}

TEST_F(XSessionE2e, ASessionThatStaysClosedGivesNoConnectionAfterTheLoss) {
    XSession x(XSession::Lost::StayClosed);
    xcb_connection_t* c = x.Connection();
    ASSERT_NE(c, nullptr);
    DropConnection(c, x.Root());
    EXPECT_TRUE(x.Property({x.Root(), XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0}).gone);
    EXPECT_EQ(x.Connection(), nullptr);
    EXPECT_EQ(x.Connection(), nullptr);
    EXPECT_EQ(x.Generation(), 1u);
}

}  // namespace
