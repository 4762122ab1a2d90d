#include "platform/os/linux/XSession.h"

#include <cstring>

#include "platform/text/WindowTexts.h"

namespace os::linux_ {
namespace {

// Room read of a title and of WM_CLASS (its instance part comes before the class part).
constexpr uint32_t kTitleBytes = 512;
constexpr uint32_t kClassBytes = 2048;

uint32_t Units(uint32_t bytes) {
    return (bytes + 3) / 4;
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
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    auto it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
    if (!it.data) {
        xcb_disconnect(c);
        return false;
    }
    connection_ = c;
    screen_ = it.data;
    screenNumber_ = screenNumber;
    ++generation_;
    return true;
}

void XSession::Close() {
    if (connection_) xcb_disconnect(connection_);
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
            xcb_get_property(c, 0, r.window, r.property, r.type, 0, Units(r.maxBytes)));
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

XPendingNames XSession::RequestNames(const std::vector<xcb_window_t>& windows) {
    if (!connection_) return {};
    Intern({"_NET_WM_NAME"});
    const xcb_atom_t netWmName = Atom("_NET_WM_NAME");
    std::vector<XPropertyRequest> requests;
    requests.reserve(windows.size() * 3);
    for (xcb_window_t w : windows) {
        requests.push_back({w, netWmName, XCB_GET_PROPERTY_TYPE_ANY, kTitleBytes});
        requests.push_back({w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, kTitleBytes});
        requests.push_back({w, XCB_ATOM_WM_CLASS, XCB_GET_PROPERTY_TYPE_ANY, kClassBytes});
    }
    return {RequestProperties(requests)};
}

std::vector<XWindowNames> XSession::Collect(XPendingNames&& pending) {
    const std::vector<XProperty> properties = Collect(std::move(pending.properties));
    std::vector<XWindowNames> names(properties.size() / 3);
    for (size_t i = 0; i < names.size(); ++i) {
        const XProperty& netName = properties[3 * i];
        const XProperty& name = properties[3 * i + 1];
        const XProperty& cls = properties[3 * i + 2];
        XWindowNames& n = names[i];
        n.gone = netName.gone || name.gone || cls.gone;
        if (n.gone) continue;
        n.title = Text(netName.present ? netName : name);
        n.windowClass = WmClassName(cls.bytes);
    }
    return names;
}

std::string XSession::Text(const XProperty& property) {
    if (!property.present || property.format != 8) return {};
    return DecodeWindowText(property.bytes);
}

}  // namespace os::linux_
