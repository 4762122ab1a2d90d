#include "platform/os/linux/XcbAppWindows.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace os::linux_ {
namespace {

constexpr char kActivateAtom[] = "_VANTREL_ACTIVATE";

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
    return Reply<T>(reply, &std::free);
}

std::string PropertyText(xcb_get_property_reply_t* reply) {
    if (!reply) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply)),
                       static_cast<size_t>(xcb_get_property_value_length(reply)));
}

// WM_CLASS holds "instance\0class\0"; the class part is the second string.
std::string ClassPart(const std::string& wmClass) {
    const auto nul = wmClass.find('\0');
    if (nul == std::string::npos) return {};
    std::string cls = wmClass.substr(nul + 1);
    if (const auto end = cls.find('\0'); end != std::string::npos) cls.resize(end);
    return cls;
}

}  // namespace

XcbAppWindows::XcbAppWindows() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return;
    }
    connection_ = c;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

XcbAppWindows::~XcbAppWindows() {
    if (connection_) xcb_disconnect(connection_);
}

xcb_atom_t XcbAppWindows::Atom(const char* name) {
    auto reply = Own(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void XcbAppWindows::SetTitle(std::string_view title) {
    if (!connection_) return;
    if (!window_) {
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        static constexpr char kClass[] = "vantrel\0TApplication";
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_CLASS,
                            XCB_ATOM_STRING, 8, sizeof kClass, kClass);
        const uint32_t pid = static_cast<uint32_t>(getpid());
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, Atom("_NET_WM_PID"),
                            XCB_ATOM_CARDINAL, 32, 1, &pid);
    }
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, title.size(), title.data());
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, Atom("_NET_WM_NAME"),
                        Atom("UTF8_STRING"), 8, title.size(), title.data());
    xcb_flush(connection_);
}

bool XcbAppWindows::ActivateOther(std::string_view windowClass, std::string_view title) {
    if (!connection_) return false;
    auto tree = Own(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree) return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    const xcb_atom_t netName = Atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom("UTF8_STRING");

    // All requests go out first, then the replies are read: one round trip, not one per window.
    struct Pending {
        xcb_get_property_cookie_t cls, netName, name;
    };
    std::vector<Pending> pending(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        pending[i] = {xcb_get_property(connection_, 0, children[i], XCB_ATOM_WM_CLASS,
                                       XCB_ATOM_STRING, 0, 256),
                      xcb_get_property(connection_, 0, children[i], netName, utf8, 0, 256),
                      xcb_get_property(connection_, 0, children[i], XCB_ATOM_WM_NAME,
                                       XCB_ATOM_STRING, 0, 256)};
    }
    xcb_window_t found = 0;
    for (int i = 0; i < count; ++i) {
        auto cls = Own(xcb_get_property_reply(connection_, pending[i].cls, nullptr));
        auto net = Own(xcb_get_property_reply(connection_, pending[i].netName, nullptr));
        auto name = Own(xcb_get_property_reply(connection_, pending[i].name, nullptr));
        if (found || children[i] == window_) continue;
        std::string text = PropertyText(net.get());
        if (!net || net->type == XCB_ATOM_NONE) text = PropertyText(name.get());
        if (ClassPart(PropertyText(cls.get())) == windowClass && text == title) found = children[i];
    }
    if (!found) return false;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = found;
    message.type = Atom(kActivateAtom);
    // An empty event mask delivers the message to the client that created the window.
    xcb_send_event(connection_, 0, found, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
    return true;
}

int XcbAppWindows::EventFd() const {
    return connection_ ? xcb_get_file_descriptor(connection_) : -1;
}

bool XcbAppWindows::TakeActivationRequest() {
    if (!connection_) return false;
    const xcb_atom_t activate = Atom(kActivateAtom);
    bool asked = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
            reinterpret_cast<xcb_client_message_event_t*>(event)->type == activate)
            asked = true;
        std::free(event);
    }
    return asked;
}

}  // namespace os::linux_
