/*
 * Watches an X display from the test process over one connection per DISPLAY, which Current()
 * keeps and makes again when the display changes or stops answering. The constructor asks the root
 * for its children's structure events and its property changes, and asks each existing top-level
 * window for its own. WaitForChange takes events and adds that watch to each new child of the
 * root. ReadAll batches property, attribute and tree requests so that one round trip reads many
 * windows; TopLevels and WindowsTitled walk the tree through it. ManagerTakesWindows maps a probe
 * window and waits for a window manager to take it and, once it is destroyed, to drop it.
 */
#include "tests/support/XWatch.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace e2e {
namespace {

// Enough for any title a test sets; longer ones are cut.
constexpr uint32_t kTextLongs = 16384;

// xcb replies are malloc'd by the library and must be released with std::free.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// A null reply gives an empty Reply, which tests false, so callers check it as they would the raw
// pointer.
template <typename T>
Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

// The root's children being created, mapped, unmapped, reparented or destroyed, and root
// properties such as _NET_CLIENT_LIST changing.
constexpr uint32_t kRootEvents =
    XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
// Its own map, unmap and moves (for windows inside a manager's frame), and its properties.
constexpr uint32_t kWindowEvents = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;

}  // namespace

// The static watch outlives each call; every caller shares it until DISPLAY changes, goes or the
// server stops answering.
XWatch* XWatch::Current() {
    static std::unique_ptr<XWatch> watch;
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as none, and any old connection is closed.
    if (!display || !*display) {
        watch.reset();
        return nullptr;
    }
    // A test's display may end and a new one take its number: a connection that no longer
    // answers is made again.
    if (watch && watch->display_ == display && watch->Answers()) return watch.get();
    // The old connection goes first, so a failed connect leaves nothing stale behind.
    watch.reset();
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    if (xcb_connection_has_error(connection)) {
        // xcb_connect hands back a connection object even on failure, and it must still be
        // disconnected.
        xcb_disconnect(connection);
        return nullptr;
    }
    watch.reset(new XWatch(connection, display));
    return watch.get();
}

XWatch::XWatch(xcb_connection_t* connection, std::string display)
    : connection_(connection), display_(std::move(display)) {
    // Only the first screen's root is watched.
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &kRootEvents);
    // Windows already there are watched now; later ones are caught through CreateNotify in
    // WaitForChange.
    for (const XWindowFacts& window : TopLevels()) Watch(window.id);
}

// A GetInputFocus round trip: a server that has gone gives a connection error or a null reply.
bool XWatch::Answers() {
    return !xcb_connection_has_error(connection_) &&
           Own(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

XWatch::~XWatch() {
    xcb_disconnect(connection_);
}

xcb_atom_t XWatch::Atom(const std::string& name) {
    // operator[] inserts XCB_ATOM_NONE for a new name, so a failed intern leaves it NONE and is
    // tried again on the next call.
    xcb_atom_t& atom = atoms_[name];
    if (atom == XCB_ATOM_NONE) {
        auto reply = Own(xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, name.size(), name.data()), nullptr));
        if (reply) atom = reply->atom;
    }
    return atom;
}

namespace {

std::string TextOf(xcb_connection_t* connection, xcb_get_property_cookie_t cookie) {
    auto reply = Own(xcb_get_property_reply(connection, cookie, nullptr));
    // Only 8-bit properties count as text; a missing or 16/32-bit one reads as empty.
    if (!reply || reply->format != 8) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
}

}  // namespace

// Every request for all `windows` goes out before the first reply is read: one round trip for
// the lot, which matters on the tests' displays of tens of thousands of windows.
std::vector<XWatch::Read> XWatch::ReadAll(const std::vector<xcb_window_t>& windows,
                                          bool withDetails) {
    // From offset 0, at most kTextLongs 32-bit units (64 KiB) of any type, without deleting the
    // property.
    const auto property = [this](xcb_window_t window, xcb_atom_t atom) {
        return xcb_get_property(connection_, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                kTextLongs);
    };
    struct Cookies {
        xcb_get_property_cookie_t netName, name, wmClass;
        xcb_get_window_attributes_cookie_t attributes;
        xcb_query_tree_cookie_t tree;
    };
    const xcb_atom_t netName = Atom("_NET_WM_NAME");
    std::vector<Cookies> cookies;
    cookies.reserve(windows.size());
    for (const xcb_window_t window : windows) {
        // Zeroed; only the cookies the mode asks for are filled, and only those are read back
        // below.
        Cookies c{};
        c.netName = property(window, netName);
        c.name = property(window, XCB_ATOM_WM_NAME);
        if (withDetails) {
            c.wmClass = property(window, XCB_ATOM_WM_CLASS);
            c.attributes = xcb_get_window_attributes(connection_, window);
        } else {
            c.tree = xcb_query_tree(connection_, window);
        }
        cookies.push_back(c);
    }
    std::vector<Read> read(windows.size());
    for (size_t i = 0; i < windows.size(); ++i) {
        XWindowFacts& facts = read[i].facts;
        facts.id = windows[i];
        facts.title = TextOf(connection_, cookies[i].netName);
        const std::string name = TextOf(connection_, cookies[i].name);
        // WM_NAME stands in only when _NET_WM_NAME is missing, empty or not 8-bit.
        if (facts.title.empty()) facts.title = name;
        if (withDetails) {
            const std::string wmClass = TextOf(connection_, cookies[i].wmClass);
            // "instance\0class\0"
            if (const auto nul = wmClass.find('\0'); nul != std::string::npos)
                facts.className = wmClass.substr(nul + 1, wmClass.find('\0', nul + 1) - nul - 1);
            auto attributes =
                Own(xcb_get_window_attributes_reply(connection_, cookies[i].attributes, nullptr));
            // Viewable only when the window and every ancestor are mapped.
            facts.viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        } else if (auto tree = Own(xcb_query_tree_reply(connection_, cookies[i].tree, nullptr))) {
            // The server lists children bottom first.
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            read[i].children.assign(children,
                                    children + xcb_query_tree_children_length(tree.get()));
            // Reversed so that children come top-most first.
            std::reverse(read[i].children.begin(), read[i].children.end());
        }
    }
    return read;
}

bool XWatch::Viewable(xcb_window_t window) {
    // Watched as well, so that its later map or unmap wakes WaitForChange.
    Watch(window);
    auto attributes = Own(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Two round trips: the root's tree, then the details of every child, mapped, unmapped or
// override-redirect alike.
std::vector<XWindowFacts> XWatch::TopLevels() {
    const std::vector<Read> roots = ReadAll({root_}, false);
    std::vector<XWindowFacts> windows;
    for (Read& child : ReadAll(roots.front().children, true))
        windows.push_back(std::move(child.facts));
    return windows;
}

// One ReadAll per depth, so round trips grow with the tree's depth, not its size; matches come
// shallower levels first.
std::vector<XWindowFacts> XWatch::WindowsTitled(const std::string& title) {
    // Level by level from the root's children, each level top-most first.
    std::vector<xcb_window_t> matches;
    std::vector<xcb_window_t> level = ReadAll({root_}, false).front().children;
    while (!level.empty()) {
        std::vector<xcb_window_t> next;
        for (Read& window : ReadAll(level, false)) {
            if (window.facts.title == title) matches.push_back(window.facts.id);
            next.insert(next.end(), window.children.begin(), window.children.end());
        }
        level = std::move(next);
    }
    std::vector<XWindowFacts> found;
    // A last batch for class and viewability; each match is then watched.
    for (Read& match : ReadAll(matches, true)) {
        Watch(match.facts.id);
        found.push_back(std::move(match.facts));
    }
    return found;
}

// At most 64 atoms of type ATOM; each name costs a round trip of its own.
std::vector<std::string> XWatch::AtomNames(xcb_window_t window, const std::string& name) {
    auto reply = Own(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, Atom(name), XCB_ATOM_ATOM, 0, 64),
        nullptr));
    std::vector<std::string> names;
    if (!reply || reply->format != 32) return names;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes here, four per 32-bit atom.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
        auto atomName = Own(xcb_get_atom_name_reply(
            connection_, xcb_get_atom_name(connection_, atoms[i]), nullptr));
        if (atomName)
            names.emplace_back(xcb_get_atom_name_name(atomName.get()),
                               xcb_get_atom_name_name_length(atomName.get()));
    }
    return names;
}

// Any type passes as long as it is 32-bit; only the first value is read.
std::optional<uint32_t> XWatch::Cardinal(xcb_window_t window, const std::string& name) {
    auto reply = Own(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
}

bool XWatch::HasProperty(xcb_window_t window, const std::string& name) {
    // A length of 0 fetches no data, only whether the property exists; window 0 means the root.
    auto reply =
        Own(xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window ? window : root_,
                                                    Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
                                   nullptr));
    return reply && reply->type != XCB_ATOM_NONE;
}

void XWatch::Watch(xcb_window_t window) {
    // Replaces this connection's event mask on the window; the request is only queued until the
    // next flush or round trip.
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &kWindowEvents);
}

bool XWatch::ManagerTakesWindows(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    const auto left = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
    };
    // Each event re-checks the condition; once time runs out or a wait hears nothing, the
    // condition's last answer is returned.
    const auto until = [&](auto condition) {
        while (!condition())
            if (left().count() <= 0 || !WaitForChange(left())) return condition();
        return true;
    };
    // A bare 10x10 window at the origin.
    const xcb_window_t probe = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    Watch(probe);
    xcb_map_window(connection_, probe);
    xcb_flush(connection_);
    // A managed window gets WM_STATE from its manager.
    const bool managed = until([&] { return HasProperty(probe, "WM_STATE"); });
    xcb_destroy_window(connection_, probe);
    xcb_flush(connection_);
    // Gone from the client list again, so that no test counts it.
    const bool forgotten = until([&] {
        auto reply = Own(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, root_, Atom("_NET_CLIENT_LIST"),
                                                    XCB_ATOM_WINDOW, 0, 1 << 20),
                                   nullptr));
        if (!reply) return true;
        const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
        const auto* last = windows + xcb_get_property_value_length(reply.get()) / 4;
        return std::find(windows, last, probe) == last;
    });
    return managed && forgotten;
}

bool XWatch::WaitForChange(std::chrono::milliseconds timeout) {
    bool heard = false;
    const auto take = [&](xcb_generic_event_t* event) {
        heard = true;
        // A new top-level window: hear its title and properties change too.
        if ((event->response_type & 0x7f) == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == root_) Watch(created->window);
        }
        std::free(event);
    };
    // Without this flush, watches queued since the last wait might never reach the server.
    xcb_flush(connection_);  // the watches asked for since the last wait
    // Events read while waiting for a reply are queued already and never wake poll().
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(connection_)) take(event);
    if (heard) return true;
    pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
    // poll() can wake without a whole event to read, and then the wait reports nothing heard.
    if (poll(&p, 1, static_cast<int>(timeout.count())) > 0)
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) take(event);
    return heard;
}

}  // namespace e2e
