/*
 * Gives the "TApplication" window its X side on one connection that is never replaced. The
 * constructor opens it and interns the atoms; SetTitle creates the window on its first call and
 * rewrites its names after that. ActivateOther finds another instance's window among the root's
 * children by class and title and sends it a client message, which TakeActivationRequest picks up
 * by draining the event queue.
 */
#include "platform/os/linux/XcbAppWindows.h"

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace os::linux_ {
namespace {

constexpr char kActivateAtom[] = "_VANTREL_ACTIVATE";

}  // namespace

XcbAppWindows::XcbAppWindows(bool connect) {
    if (!connect) x_.NeverConnect();
    xcb_connection_t* c = x_.Connection();
    if (!c) return;
    // Kept from the one connection; EventFd stops handing it out once that connection is no longer
    // live.
    fd_ = xcb_get_file_descriptor(c);
    // Asked now, so that handling a request never waits for a reply.
    x_.Intern({kActivateAtom, "_NET_WM_PID", "_NET_WM_NAME", "UTF8_STRING"});
}

void XcbAppWindows::SetTitle(std::string_view title) {
    xcb_connection_t* c = x_.Connection();
    if (!c) return;
    if (!window_) {
        window_ = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, x_.Root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        // sizeof counts the literal's closing NUL, so both the instance and the class part end in
        // one, as WM_CLASS holds two NUL-terminated strings.
        static constexpr char kClass[] = "vantrel\0TApplication";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING,
                            8, sizeof kClass, kClass);
        const uint32_t pid = static_cast<uint32_t>(getpid());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, x_.Atom("_NET_WM_PID"),
                            XCB_ATOM_CARDINAL, 32, 1, &pid);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        title.size(), title.data());
    // The same bytes go into both names, so a reader that prefers _NET_WM_NAME and one that reads
    // WM_NAME see one title.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window_, x_.Atom("_NET_WM_NAME"),
                        x_.Atom("UTF8_STRING"), 8, title.size(), title.data());
    // No reply is awaited here, so without the flush the requests could stay in libxcb's buffer.
    xcb_flush(c);
}

bool XcbAppWindows::ActivateOther(std::string_view windowClass, std::string_view title) {
    xcb_connection_t* c = x_.Connection();
    if (!c) return false;
    const std::vector<XTree> root = x_.Collect(x_.RequestTrees({x_.Root()}));
    if (root.empty() || root.front().gone) return false;
    const std::vector<xcb_window_t>& children = root.front().children;
    const std::vector<XWindowNames> names = x_.Collect(x_.RequestNames(children));
    xcb_window_t found = 0;
    // names[i] belongs to children[i]. This instance's own window is skipped, so it never asks
    // itself to come forward.
    for (size_t i = 0; i < children.size() && !found; ++i) {
        if (children[i] != window_ && !names[i].gone && names[i].windowClass == windowClass &&
            names[i].title == title)
            found = children[i];
    }
    if (!found) return false;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = found;
    message.type = x_.Atom(kActivateAtom);
    // An empty event mask delivers the message to the client that created the window.
    xcb_send_event(c, 0, found, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    return true;
}

int XcbAppWindows::EventFd() const {
    return x_.Live() ? fd_ : -1;
}

bool XcbAppWindows::TakeActivationRequest() {
    xcb_connection_t* c = x_.Connection();
    if (!c) return false;
    const xcb_atom_t activate = x_.Atom(kActivateAtom);
    bool asked = false;
    while (XReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
        // The mask clears the bit the server sets on events sent by another client, which this
        // message always is.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE &&
            reinterpret_cast<const xcb_client_message_event_t*>(event.get())->type == activate)
            asked = true;
    }
    return asked;
}

}  // namespace os::linux_
