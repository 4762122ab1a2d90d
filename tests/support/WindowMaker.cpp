// A helper for end-to-end tests and benchmarks: opens top-level windows with chosen titles
// and classes and waits to be killed.
//
//   window_maker [--unmapped] [--pid N|none] [--count N] [--churn] [TITLE CLASS]...
//                [--repeat TEXT N CLASS]... [--raw CLASS PROPERTY=TYPE:HEX[;...]]...
//                [--family TITLE CLASS]... [--tree N] [--frame SKIP TITLE CLASS]...
//                [--huge N M] [--chain N CLASS] [--long N BYTES] [--retain]
//
// --pid sets _NET_WM_PID to N, or leaves it out ("none"); by default it is our own PID.
// --count N adds N windows "window <i>" of class "WindowMaker". --churn keeps creating and
// destroying windows of class "Churn" until killed, the newest 50 families alive at a time.
// --repeat makes a window titled TEXT N times. --raw makes a window of class CLASS whose only texts
// are the properties given, each with its type and its bytes in hexadecimal (as a client writes
// them). Prints "ready" once the windows exist. --family makes a top-level window TITLE of class
// CLASS with a child CLASSChild (holding CLASSGrandchild) and a child without WM_CLASS (holding
// CLASSDeep).
// --tree N adds N top-level windows of class TreeTop, each with two children TreeChild
// holding one TreeGrandchild each. A CLASS of "-" leaves WM_CLASS out. The churn windows
// have a child and a grandchild too. --frame makes what a reparenting window manager makes:
// an override-redirect top-level window "frame" of class "Frame" without WM_STATE, holding a
// client window with WM_STATE, TITLE and CLASS at the bottom and SKIP bare windows stacked
// above it. --huge makes one override-redirect top-level window of class "HugeTree" holding
// N bare children of M bare children each, titled "huge tree" once they all exist. The
// --count windows carry a position of their own (USPosition), which a window manager keeps
// instead of searching the screen for a free place, at a cost growing with every window.
// --chain makes a top-level window "chain" of class CLASS holding one child of class CLASS1,
// titled "level 1", which holds one of class CLASS2, and so on N levels deep. --long makes N
// windows whose _NET_WM_NAME, WM_NAME and WM_CLASS instance part each hold BYTES bytes, of
// class "LongTexts", as a hostile client makes them. --retain keeps the windows after the
// program (XSetCloseDownMode RetainPermanent): it ends once they exist, printing its PID.

#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

// Families of churn windows alive at once.
constexpr size_t kStormFamilies = 50;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return atom;
}

struct Maker {
    xcb_connection_t* c;
    xcb_window_t root;
    xcb_atom_t netName, netPid, utf8, wmState;
    bool map = true;
    bool setPid = true;
    bool placed = false;
    uint32_t pid = static_cast<uint32_t>(getpid());

    // A window with the class and, unless raw, the title as _NET_WM_NAME and WM_NAME.
    xcb_window_t Open(const std::string& title, const std::string& cls, bool raw = false,
                      xcb_window_t parent = XCB_WINDOW_NONE, bool overrideRedirect = false) {
        const xcb_window_t w = Bare(parent ? parent : root, overrideRedirect);
        if (!title.empty() && !raw) Title(w, title);
        const std::string wmClass =
            "window_maker" + std::string(1, '\0') + cls + std::string(1, '\0');
        if (cls != "-")
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                                wmClass.size(), wmClass.data());
        if (setPid)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netPid, XCB_ATOM_CARDINAL, 32, 1,
                                &pid);
        if (placed) {
            const uint32_t hints[18] = {1};  // flags: USPosition
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS,
                                XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
        }
        if (map) xcb_map_window(c, w);
        return w;
    }

    // A window without properties, unmapped.
    xcb_window_t Bare(xcb_window_t parent, bool overrideRedirect = false) {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t values[] = {0xC0C0C0, overrideRedirect ? 1u : 0u};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, parent, 10, 10, 120, 40, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        return w;
    }

    void Title(xcb_window_t w, const std::string& title) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, netName, utf8, 8, title.size(),
                            title.data());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            title.size(), title.data());
    }

    void Frame(int skip, const std::string& title, const std::string& cls) {
        const xcb_window_t frame = Open("frame", "Frame", false, root, true);
        const xcb_window_t client = Open(title, cls, false, frame);
        for (int i = 0; i < skip; ++i) Bare(frame);     // stacked above the client
        const uint32_t state[] = {1, XCB_WINDOW_NONE};  // NormalState, no icon
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, client, wmState, wmState, 32, 2, state);
    }

    // Titled once the whole tree exists, so that others can wait for the title.
    void Huge(int children, int grandchildren) {
        const xcb_window_t top = Open("", "HugeTree", false, root, true);
        for (int i = 0; i < children; ++i) {
            const xcb_window_t child = Bare(top);
            for (int j = 0; j < grandchildren; ++j) Bare(child);
        }
        Title(top, "huge tree");
    }

    xcb_window_t Child(xcb_window_t parent, const std::string& cls) {
        return Open("", cls, true, parent);
    }

    xcb_window_t Family(const std::string& title, const std::string& cls) {
        const xcb_window_t top = Open(title, cls);
        Child(Child(top, cls + "Child"), cls + "Grandchild");
        Child(Child(top, "-"), cls + "Deep");
        return top;
    }

    // PROPERTY=TYPE:HEX;... on window `w`.
    bool SetRaw(xcb_window_t w, const std::string& spec) {
        size_t at = 0;
        while (at < spec.size()) {
            size_t end = spec.find(';', at);
            if (end == std::string::npos) end = spec.size();
            const std::string item = spec.substr(at, end - at);
            at = end + 1;
            const size_t eq = item.find('='), colon = item.find(':');
            if (eq == std::string::npos || colon == std::string::npos || colon < eq) return false;
            std::string bytes;
            const std::string hex = item.substr(colon + 1);
            for (size_t i = 0; i + 1 < hex.size(); i += 2)
                bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, Atom(c, item.substr(0, eq).c_str()),
                                Atom(c, item.substr(eq + 1, colon - eq - 1).c_str()), 8,
                                bytes.size(), bytes.data());
        }
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "window_maker: no X display\n");
        return 1;
    }
    Maker maker{c,
                xcb_setup_roots_iterator(xcb_get_setup(c)).data->root,
                Atom(c, "_NET_WM_NAME"),
                Atom(c, "_NET_WM_PID"),
                Atom(c, "UTF8_STRING"),
                Atom(c, "WM_STATE")};
    bool churn = false;
    int count = 0;
    std::vector<std::string> texts;
    std::vector<std::pair<std::string, std::string>> raws;      // class, properties
    std::vector<std::pair<std::string, std::string>> families;  // title, class
    int tree = 0;
    struct FrameSpec {
        int skip;
        std::string title, cls;
    };
    std::vector<FrameSpec> frames;
    int hugeChildren = 0, hugeGrandchildren = 0;
    int chainDepth = 0;
    std::string chainClass;
    int longCount = 0, longBytes = 0;
    bool retain = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--unmapped") {
            maker.map = false;
        } else if (arg == "--retain") {
            retain = true;
        } else if (arg == "--churn") {
            churn = true;
        } else if (arg == "--pid" && i + 1 < argc) {
            const std::string value = argv[++i];
            maker.setPid = value != "none";
            if (maker.setPid)
                maker.pid = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        } else if (arg == "--count" && i + 1 < argc) {
            count = std::atoi(argv[++i]);
        } else if (arg == "--repeat" && i + 3 < argc) {
            const std::string text = argv[++i];
            std::string title;
            for (int n = std::atoi(argv[++i]); n > 0; --n) title += text;
            texts.push_back(title);
            texts.push_back(argv[++i]);
        } else if (arg == "--raw" && i + 2 < argc) {
            raws.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        } else if (arg == "--family" && i + 2 < argc) {
            families.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        } else if (arg == "--tree" && i + 1 < argc) {
            tree = std::atoi(argv[++i]);
        } else if (arg == "--frame" && i + 3 < argc) {
            frames.push_back({std::atoi(argv[i + 1]), argv[i + 2], argv[i + 3]});
            i += 3;
        } else if (arg == "--long" && i + 2 < argc) {
            longCount = std::atoi(argv[++i]);
            longBytes = std::atoi(argv[++i]);
        } else if (arg == "--chain" && i + 2 < argc) {
            chainDepth = std::atoi(argv[++i]);
            chainClass = argv[++i];
        } else if (arg == "--huge" && i + 2 < argc) {
            hugeChildren = std::atoi(argv[++i]);
            hugeGrandchildren = std::atoi(argv[++i]);
        } else {
            texts.push_back(arg);
        }
    }
    if (texts.size() % 2 != 0) {
        std::fprintf(stderr, "window_maker: TITLE and CLASS come in pairs\n");
        return 2;
    }
    maker.placed = true;
    for (int i = 0; i < count; ++i) maker.Open("window " + std::to_string(i), "WindowMaker");
    maker.placed = false;
    for (size_t i = 0; i < texts.size(); i += 2) maker.Open(texts[i], texts[i + 1]);
    for (const auto& [cls, spec] : raws) {
        if (!maker.SetRaw(maker.Open("", cls, true), spec)) {
            std::fprintf(stderr, "window_maker: bad --raw %s\n", spec.c_str());
            return 2;
        }
    }
    for (const auto& [title, cls] : families) maker.Family(title, cls);
    for (int i = 0; i < tree; ++i) {
        const xcb_window_t top = maker.Open("tree " + std::to_string(i), "TreeTop");
        for (int k = 0; k < 2; ++k) maker.Child(maker.Child(top, "TreeChild"), "TreeGrandchild");
    }
    for (const FrameSpec& f : frames) maker.Frame(f.skip, f.title, f.cls);
    if (hugeChildren > 0) maker.Huge(hugeChildren, hugeGrandchildren);
    if (longCount > 0) {
        const std::string text(static_cast<size_t>(std::max(longBytes, 1)), 't');
        const std::string wmClass = std::string(text.size(), 'i') + '\0' + "LongTexts" + '\0';
        for (int i = 0; i < longCount; ++i) {
            const xcb_window_t w = maker.Open(text, "LongTexts");
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                                wmClass.size(), wmClass.data());
        }
    }
    if (chainDepth > 0) {
        xcb_window_t link = maker.Open("chain", chainClass);
        for (int depth = 1; depth <= chainDepth; ++depth)
            link = maker.Open("level " + std::to_string(depth), chainClass + std::to_string(depth),
                              false, link);
    }
    if (retain) xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
    // A round trip: the server has made every window before we say so.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (retain) {
        std::printf("%d\n", static_cast<int>(getpid()));
        return 0;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    // The storm keeps its newest families: each lives while the next ones are made, so any
    // scan meets whole families as well as ones that vanish under it.
    std::deque<xcb_window_t> storm;
    while (churn && !xcb_connection_has_error(c)) {
        const xcb_window_t w = maker.Open("churn", "Churn");
        maker.Child(maker.Child(w, "ChurnChild"), "ChurnGrandchild");
        storm.push_back(w);
        if (storm.size() > kStormFamilies) {
            xcb_destroy_window(c, storm.front());
            storm.pop_front();
        }
        // A round trip per family: the storm goes at the server's pace instead of flooding it,
        // which would starve every other client.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    for (;;) pause();
}
