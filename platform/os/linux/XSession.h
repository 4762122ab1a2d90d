#pragma once
// One connection to the X server with what every X reader of the Linux provider needs: the
// default screen, an atom cache, owned replies and errors, batched property and tree reads,
// the window texts decoded once, and a new connection after the server dropped the old one.
//
// The connection is opened by Xlib, whose text conversion decodes COMPOUND_TEXT, and used
// through XCB, which owns its event queue.
//
// Batches send every request first and read the replies afterwards, so a batch costs one
// round trip whatever its size. A batch is the pair Request...() / Collect(); requests that
// are never collected are discarded when their batch goes.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

typedef struct _XDisplay Display;

namespace os::linux_ {

struct XFree {
    void operator()(void* p) const { std::free(p); }
};
// A reply or an error as libxcb hands it out, freed with the owner.
template <typename T>
using XReply = std::unique_ptr<T, XFree>;

// The answer to one request: a reply, or the error the server sent instead. Both are null when
// the connection broke.
template <typename T>
struct XAnswer {
    XReply<T> reply;
    XReply<xcb_generic_error_t> error;
    // The window the request named no longer exists.
    bool WindowGone() const { return error && error->error_code == XCB_WINDOW; }
};

// Waits for the answer of `cookie`, read with libxcb's reply function `fn`.
template <typename Fn, typename Cookie>
auto Await(xcb_connection_t* c, Fn fn, Cookie cookie) {
    using Reply = std::remove_pointer_t<decltype(fn(c, cookie, nullptr))>;
    xcb_generic_error_t* error = nullptr;
    XAnswer<Reply> answer;
    answer.reply.reset(fn(c, cookie, &error));
    answer.error.reset(error);
    return answer;
}

// One property read.
struct XPropertyRequest {
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_atom_t property = XCB_ATOM_NONE;
    xcb_atom_t type = XCB_GET_PROPERTY_TYPE_ANY;  // another type reads as absent
    uint32_t maxBytes = 0;                        // 0: only whether it exists and its type
    uint32_t offsetUnits = 0;                     // where to start, in 4-byte units
};

struct XProperty {
    bool gone = false;     // the window no longer exists (or the connection broke)
    bool present = false;  // the window has the property, of the type asked for
    xcb_atom_t type = XCB_ATOM_NONE;
    uint8_t format = 0;  // 8, 16 or 32 bits per item
    std::string bytes;   // the value read, up to maxBytes; 16- and 32-bit items in host order
    bool cut = false;    // the value is longer than what was read
    uint32_t after = 0;  // bytes of the value after what was read
    // The first 32-bit item, when the value holds one.
    bool Card32(uint32_t& value) const;
};

struct XTree {
    bool gone = false;                   // the window no longer exists (or the connection broke)
    std::vector<xcb_window_t> children;  // bottom to top, as the server stacks them
};

// A window's texts as the user sees them.
struct XWindowNames {
    bool gone = false;        // the window no longer exists (or the connection broke)
    std::string title;        // UTF-8; empty when the window has none
    std::string windowClass;  // class part of WM_CLASS, UTF-8; empty when it has none
};

// Requests sent and not read yet. Movable; what is not collected is discarded at the end.
template <typename Cookie>
class XPending {
  public:
    XPending() = default;
    XPending(xcb_connection_t* c, std::vector<Cookie> cookies)
        : c_(c), cookies_(std::move(cookies)) {}
    XPending(XPending&& other) noexcept { *this = std::move(other); }
    XPending& operator=(XPending&& other) noexcept {
        Discard();
        c_ = std::exchange(other.c_, nullptr);
        cookies_ = std::move(other.cookies_);
        other.cookies_.clear();
        return *this;
    }
    ~XPending() { Discard(); }

    size_t Size() const { return cookies_.size(); }
    // Takes the cookies out; the caller reads their replies.
    std::vector<Cookie> Take() {
        c_ = nullptr;
        return std::move(cookies_);
    }

  private:
    void Discard() {
        if (c_)
            for (const Cookie& cookie : cookies_) xcb_discard_reply(c_, cookie.sequence);
        c_ = nullptr;
        cookies_.clear();
    }
    xcb_connection_t* c_ = nullptr;
    std::vector<Cookie> cookies_;
};

struct XPendingProperties {
    XPending<xcb_get_property_cookie_t> cookies;
    std::vector<xcb_atom_t> types;  // the type each request asked for
};
using XPendingTrees = XPending<xcb_query_tree_cookie_t>;
// Per window _NET_WM_NAME, WM_NAME and WM_CLASS, or WM_CLASS alone.
struct XPendingNames {
    XPendingProperties properties;
    bool titles = true;
    std::vector<xcb_window_t> windows;
};

class XSession {
  public:
    // What to do when the server dropped the connection: open a new one on the next use, or
    // stay closed (for a connection whose windows and descriptor others hold on to).
    enum class Lost { Reconnect, StayClosed };

    explicit XSession(Lost lost = Lost::Reconnect);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // The live connection, opened on first use (and after a loss, see Lost); null when there
    // is no display or it broke for good. Ask once at the start of an operation: a new
    // connection invalidates pending batches, atoms and anything set up on the old one.
    xcb_connection_t* Connection();
    // Opens no connection from now on: a display found unusable before is not tried again (a
    // server that accepts but never answers would hold the open for ever).
    void NeverConnect() { failed_ = true; }
    // True while a connection is open and unbroken; never connects.
    bool Live() const;
    // Counts the connections opened; state tied to one connection is stale when it changed.
    uint64_t Generation() const { return generation_; }

    // Of the connection last opened: the display's default screen, its number and root.
    // Null / 0 before a connection was made.
    const xcb_screen_t* Screen() const { return screen_; }
    int ScreenNumber() const { return screenNumber_; }
    xcb_window_t Root() const { return screen_ ? screen_->root : xcb_window_t{XCB_WINDOW_NONE}; }

    // The atom of `name`, asked once per connection; XCB_ATOM_NONE without a connection.
    xcb_atom_t Atom(std::string_view name);
    // Asks for all uncached names at once: one round trip for several atoms.
    void Intern(std::initializer_list<std::string_view> names);

    XPendingProperties RequestProperties(const std::vector<XPropertyRequest>& requests);
    std::vector<XProperty> Collect(XPendingProperties&& pending);
    // One property, read at once.
    XProperty Property(const XPropertyRequest& request);

    XPendingTrees RequestTrees(const std::vector<xcb_window_t>& windows);
    std::vector<XTree> Collect(XPendingTrees&& pending);

    // Title (_NET_WM_NAME when it holds a valid text, else WM_NAME) and class of each window,
    // as much of each as a line shows, however long the client made it (the class part found
    // past a long instance part); without `titles`, the class alone.
    XPendingNames RequestNames(const std::vector<xcb_window_t>& windows, bool titles = true);
    std::vector<XWindowNames> Collect(XPendingNames&& pending);

    // A text property's first string as UTF-8, decoded as its type says.
    std::string Text(const XProperty& property);

  private:
    // Reads again the WM_CLASS values (each `stride`-th of `properties`, for `windows`) whose
    // first read did not reach their class part.
    void ReadClassParts(const std::vector<xcb_window_t>& windows,
                        std::vector<XProperty>& properties, size_t stride);
    bool Open();
    void Close();
    // COMPOUND_TEXT through the X library; false when it cannot convert the bytes.
    bool ConvertCompoundText(const XProperty& property, std::string& text);

    Lost lost_;
    Display* display_ = nullptr;  // Xlib's handle of the connection
    xcb_connection_t* connection_ = nullptr;
    bool failed_ = false;  // with Lost::StayClosed: the one connection is gone
    uint64_t generation_ = 0;
    const xcb_screen_t* screen_ = nullptr;
    int screenNumber_ = 0;
    std::unordered_map<std::string, xcb_atom_t> atoms_;
};

}  // namespace os::linux_
