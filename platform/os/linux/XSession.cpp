#include "platform/os/linux/XSession.h"

#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <optional>
#include <string_view>

#include "platform/text/WindowTexts.h"

namespace os::linux_ {
namespace {

// What is read of a title and of WM_CLASS's class part: a line shows at most 127 GBK bytes of
// either, which take at most four bytes each in any encoding a client uses, plus room for one
// more character and one COMPOUND_TEXT escape sequence. A client's 64 KB title costs no more
// than a short one; texts are cut to their limits afterwards.
constexpr uint32_t kShownTextBytes = 4 * 127 + 20;
// The most ever read of WM_CLASS, when its class part is longer than what its tail showed.
constexpr uint32_t kWholeClassBytes = 64 * 1024;

uint32_t Units(uint32_t bytes) {
    return (bytes + 3) / 4;
}

// Whether WM_CLASS as read holds the start of its class part and enough of it: its separating
// NUL, then the class up to its own NUL or at least as much as a line shows.
bool ClassPartRead(const XProperty& cls) {
    if (!cls.cut) return true;
    const size_t nul = cls.bytes.find('\0');
    if (nul == std::string::npos) return false;
    return cls.bytes.find('\0', nul + 1) != std::string::npos ||
           cls.bytes.size() - nul - 1 >= kShownTextBytes - 20;
}

// WM_CLASS's class part from the value's tail, the last of its two NUL-ended strings, as
// bytes; nothing when the tail does not reach back to the separator.
std::optional<std::string> ClassFromTail(const XProperty& tail) {
    std::string_view value(tail.bytes);
    if (value.ends_with('\0')) value.remove_suffix(1);
    const size_t nul = value.rfind('\0');
    if (nul == std::string_view::npos) return std::nullopt;
    return std::string(value.substr(nul + 1));
}

}  // namespace

bool XProperty::Card32(uint32_t& value) const {
    if (!present || format != 32 || bytes.size() < 4) return false;
    std::memcpy(&value, bytes.data(), 4);
    return true;
}

XSession::XSession(Lost lost) : lost_(lost) {}

XSession::~XSession() {
    Close();
}

xcb_connection_t* XSession::Connection() {
    if (connection_ && !xcb_connection_has_error(connection_)) return connection_;
    if (connection_) {
        Close();
        if (lost_ == Lost::StayClosed) failed_ = true;
    }
    if (failed_ || !Open()) return nullptr;
    return connection_;
}

bool XSession::Live() const {
    return connection_ && !xcb_connection_has_error(connection_);
}

bool XSession::Open() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XSetEventQueueOwner(display, XCBOwnsEventQueue);
    xcb_connection_t* c = XGetXCBConnection(display);
    const int screenNumber = DefaultScreen(display);
    auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
    if (!it.data) {
        XCloseDisplay(display);
        return false;
    }
    display_ = display;
    connection_ = c;
    screen_ = it.data;
    screenNumber_ = screenNumber;
    ++generation_;
    return true;
}

void XSession::Close() {
    // Xlib's close talks to the server; over a connection the server dropped it would call
    // the I/O error handler, which ends the program. Such a connection is left as it is.
    if (display_ && !xcb_connection_has_error(connection_)) XCloseDisplay(display_);
    display_ = nullptr;
    connection_ = nullptr;
    screen_ = nullptr;
    atoms_.clear();
}

xcb_atom_t XSession::Atom(std::string_view name) {
    if (const auto it = atoms_.find(std::string(name)); it != atoms_.end()) return it->second;
    Intern({name});
    const auto it = atoms_.find(std::string(name));
    return it == atoms_.end() ? xcb_atom_t{XCB_ATOM_NONE} : it->second;
}

void XSession::Intern(std::initializer_list<std::string_view> names) {
    xcb_connection_t* c = connection_;
    if (!c) return;
    std::vector<std::pair<std::string, xcb_intern_atom_cookie_t>> asked;
    for (std::string_view name : names) {
        if (atoms_.count(std::string(name))) continue;
        asked.emplace_back(std::string(name),
                           xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.data()));
    }
    for (const auto& [name, cookie] : asked) {
        const auto answer = Await(c, xcb_intern_atom_reply, cookie);
        // Only real answers are kept: a broken connection must not cache "no such atom".
        if (answer.reply) atoms_[name] = answer.reply->atom;
    }
}

XPendingProperties XSession::RequestProperties(const std::vector<XPropertyRequest>& requests) {
    xcb_connection_t* c = connection_;
    if (!c) return {};
    std::vector<xcb_get_property_cookie_t> cookies;
    std::vector<xcb_atom_t> types;
    cookies.reserve(requests.size());
    types.reserve(requests.size());
    for (const XPropertyRequest& r : requests) {
        cookies.push_back(
            xcb_get_property(c, 0, r.window, r.property, r.type, r.offsetUnits, Units(r.maxBytes)));
        types.push_back(r.type);
    }
    return {{c, std::move(cookies)}, std::move(types)};
}

std::vector<XProperty> XSession::Collect(XPendingProperties&& pending) {
    xcb_connection_t* c = connection_;
    const std::vector<xcb_get_property_cookie_t> cookies = pending.cookies.Take();
    std::vector<XProperty> properties(cookies.size());
    for (size_t i = 0; i < cookies.size(); ++i) {
        XProperty& p = properties[i];
        const auto answer = Await(c, xcb_get_property_reply, cookies[i]);
        if (!answer.reply) {
            p.gone = answer.WindowGone() || !answer.error;
            continue;
        }
        const xcb_get_property_reply_t* reply = answer.reply.get();
        p.type = reply->type;
        p.format = reply->format;
        // A property of another type than the one asked for comes back without a value.
        const xcb_atom_t asked = pending.types[i];
        p.present = reply->type != XCB_ATOM_NONE &&
                    (asked == XCB_GET_PROPERTY_TYPE_ANY || reply->type == asked);
        const int length = xcb_get_property_value_length(reply);
        if (p.present && length > 0)
            p.bytes.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                           static_cast<size_t>(length));
        p.cut = p.present && reply->bytes_after > 0;
        p.after = p.present ? reply->bytes_after : 0;
    }
    return properties;
}

XProperty XSession::Property(const XPropertyRequest& request) {
    std::vector<XProperty> one = Collect(RequestProperties({request}));
    if (!one.empty()) return std::move(one.front());
    XProperty none;
    none.gone = true;  // no connection
    return none;
}

XPendingTrees XSession::RequestTrees(const std::vector<xcb_window_t>& windows) {
    xcb_connection_t* c = connection_;
    if (!c) return {};
    std::vector<xcb_query_tree_cookie_t> cookies;
    cookies.reserve(windows.size());
    for (xcb_window_t w : windows) cookies.push_back(xcb_query_tree(c, w));
    return {c, std::move(cookies)};
}

std::vector<XTree> XSession::Collect(XPendingTrees&& pending) {
    xcb_connection_t* c = connection_;
    const std::vector<xcb_query_tree_cookie_t> cookies = pending.Take();
    std::vector<XTree> trees(cookies.size());
    for (size_t i = 0; i < cookies.size(); ++i) {
        const auto answer = Await(c, xcb_query_tree_reply, cookies[i]);
        if (!answer.reply) {
            trees[i].gone = true;
            continue;
        }
        const xcb_window_t* first = xcb_query_tree_children(answer.reply.get());
        trees[i].children.assign(first, first + xcb_query_tree_children_length(answer.reply.get()));
    }
    return trees;
}

XPendingNames XSession::RequestNames(const std::vector<xcb_window_t>& windows, bool titles) {
    if (!connection_) return {};
    Intern({"_NET_WM_NAME", "UTF8_STRING", "COMPOUND_TEXT"});
    const xcb_atom_t netWmName = Atom("_NET_WM_NAME");
    std::vector<XPropertyRequest> requests;
    requests.reserve(windows.size() * (titles ? 3 : 1));
    for (xcb_window_t w : windows) {
        if (titles) {
            requests.push_back({w, netWmName, XCB_GET_PROPERTY_TYPE_ANY, kShownTextBytes});
            requests.push_back({w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, kShownTextBytes});
        }
        requests.push_back({w, XCB_ATOM_WM_CLASS, XCB_GET_PROPERTY_TYPE_ANY, kShownTextBytes});
    }
    return {RequestProperties(requests), titles, windows};
}

std::vector<XWindowNames> XSession::Collect(XPendingNames&& pending) {
    std::vector<XProperty> properties = Collect(std::move(pending.properties));
    const size_t stride = pending.titles ? 3 : 1;
    ReadClassParts(pending.windows, properties, stride);
    std::vector<XWindowNames> names(properties.size() / stride);
    for (size_t i = 0; i < names.size(); ++i) {
        const XProperty& cls = properties[stride * i + stride - 1];
        XWindowNames& n = names[i];
        n.gone = cls.gone;
        if (!pending.titles) {
            if (!n.gone && cls.present && cls.format == 8)
                n.windowClass = text::WmClassName(cls.bytes, cls.cut);
            continue;
        }
        const XProperty& netName = properties[stride * i];
        const XProperty& name = properties[stride * i + 1];
        n.gone = n.gone || netName.gone || name.gone;
        if (n.gone) continue;
        // An empty or broken _NET_WM_NAME gives way to WM_NAME, when there is one.
        const bool net = netName.present && netName.format == 8;
        const bool useNet =
            net && (text::UsableNetWmName(netName.bytes, netName.cut) || !name.present);
        n.title = Text(useNet ? netName : name);
        if (cls.present && cls.format == 8) n.windowClass = text::WmClassName(cls.bytes, cls.cut);
    }
    return names;
}

void XSession::ReadClassParts(const std::vector<xcb_window_t>& windows,
                              std::vector<XProperty>& properties, size_t stride) {
    if (properties.size() != windows.size() * stride) return;
    // A long instance part hides the class: the value's tail holds it, unless the class itself
    // is longer than the tail; then the value is read whole, as far as any client's goes.
    for (const bool whole : {false, true}) {
        std::vector<size_t> which;
        std::vector<XPropertyRequest> requests;
        for (size_t i = 0; i < windows.size(); ++i) {
            XProperty& cls = properties[stride * i + stride - 1];
            if (cls.gone || !cls.present || cls.format != 8 || ClassPartRead(cls)) continue;
            const uint32_t total = static_cast<uint32_t>(cls.bytes.size()) + cls.after;
            const uint32_t tailStart = total > kShownTextBytes ? total - kShownTextBytes : 0;
            which.push_back(i);
            requests.push_back({windows[i], XCB_ATOM_WM_CLASS, XCB_GET_PROPERTY_TYPE_ANY,
                                whole ? kWholeClassBytes : kShownTextBytes + 4,
                                whole ? 0 : tailStart / 4});
        }
        if (requests.empty()) return;
        std::vector<XProperty> read = Collect(RequestProperties(requests));
        for (size_t k = 0; k < which.size() && k < read.size(); ++k) {
            XProperty& cls = properties[stride * which[k] + stride - 1];
            if (whole) {
                cls = std::move(read[k]);
                continue;
            }
            if (const std::optional<std::string> found = ClassFromTail(read[k])) {
                // Stands for the value: an empty instance, then the class, as read.
                cls.bytes = std::string(1, '\0') + *found + std::string(1, '\0');
                cls.cut = false;
            }
        }
    }
}

std::string XSession::Text(const XProperty& property) {
    if (!property.present || property.format != 8) return {};
    text::TextType type = text::TextType::Other;
    if (property.type == XCB_ATOM_STRING) {
        type = text::TextType::String;
    } else if (property.type == Atom("UTF8_STRING")) {
        type = text::TextType::Utf8String;
    } else if (property.type == Atom("COMPOUND_TEXT")) {
        type = text::TextType::CompoundText;
        if (std::string text; ConvertCompoundText(property, text)) return text;
    }
    return text::DecodeTextProperty(type, property.bytes, property.cut);
}

bool XSession::ConvertCompoundText(const XProperty& property, std::string& text) {
    // The conversion may ask the server for atoms: never over a broken connection, where
    // Xlib's I/O error handler would end the program.
    if (!display_ || !Live()) return false;
    XTextProperty value{};
    value.value = reinterpret_cast<unsigned char*>(const_cast<char*>(property.bytes.data()));
    value.encoding = property.type;
    value.format = 8;
    value.nitems = property.bytes.size();
    char** list = nullptr;
    int count = 0;
    // Success, or the number of characters without a UTF-8 form (converted to a default).
    const int result = Xutf8TextPropertyToTextList(display_, &value, &list, &count);
    const bool converted = result >= Success && count > 0 && list && list[0];
    if (converted) text = list[0];
    if (list) XFreeStringList(list);
    return converted;
}

}  // namespace os::linux_
