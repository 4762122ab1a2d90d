// A Wayland compositor with no screen, for the tests of KDE Plasma's window list: it lists a
// fixed set of windows through org_kde_plasma_window_management, or misbehaves as told.
//
//   plasma_compositor <socket path> <mode> [version]
//
// Modes: "windows" (the window list at `version`, 16 when not given), "both" (the same, each
// window announced by id and by UUID), "no-global" (a compositor without the window list),
// "error" (a protocol error on the bind), "stall" (stops answering when asked for a window's
// details) and "hung" (takes connections and never answers).
// It prints "ready" once the socket listens, and ends when its standard input ends.

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <wayland-server.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plasma-window-management-server-protocol.h"

namespace {

enum class PidOf { kClient, kCompositor };

struct WindowSpec {
    uint32_t id;
    const char* uuid;
    const char* title;
    const char* appId;
    PidOf pid;
    bool gone;  // unmapped before the client asks for its details
    bool late;  // its PID (and the end of its details) follows 20 ms after the rest
};

// In the order announced. The stacking order below differs from it, and names the gone window.
const WindowSpec kWindows[] = {
    {1, "uuid-editor", "文本编辑器 — 笔记.txt", "org.example.Editor", PidOf::kClient, false, false},
    {2, "uuid-gone", "", "", PidOf::kClient, true, false},
    {3, "uuid-terminal", "终端：~/项目", "org.example.Terminal", PidOf::kCompositor, false, true},
    {4, "uuid-files", "文件管理器", "org.example.Files", PidOf::kClient, false, false},
};
const uint32_t kStackingBottomFirst[] = {4, 1, 2, 3};

int Fail(const char* what) {
    std::fprintf(stderr, "plasma_compositor: %s: %s\n", what, std::strerror(errno));
    return 1;
}

bool AtLeast(wl_resource* resource, int version) {
    return wl_resource_get_version(resource) >= version;
}

// The PID and the end of a late window's details, sent when its timer fires; gone with the
// window's resource.
struct Late {
    wl_resource* window;
    wl_event_source* timer;
    uint32_t pid;
};

int SendLate(void* data) {
    auto* late = static_cast<Late*>(data);
    org_kde_plasma_window_send_pid_changed(late->window, late->pid);
    if (AtLeast(late->window, ORG_KDE_PLASMA_WINDOW_INITIAL_STATE_SINCE_VERSION))
        org_kde_plasma_window_send_initial_state(late->window);
    return 0;
}

void WindowGone(wl_resource* window) {
    if (auto* late = static_cast<Late*>(wl_resource_get_user_data(window))) {
        wl_event_source_remove(late->timer);
        delete late;
    }
}

// The client under test asks nothing of a window but its details: destroy is all it may send.
struct org_kde_plasma_window_interface WindowImplementation() {
    struct org_kde_plasma_window_interface implementation {};
    implementation.destroy = [](wl_client*, wl_resource* resource) {
        wl_resource_destroy(resource);
    };
    return implementation;
}
const struct org_kde_plasma_window_interface kWindowImplementation = WindowImplementation();

// What a compositor tells about a window, version by version, as it answers get_window.
void SendDetails(wl_client* client, wl_resource* window, const WindowSpec* spec) {
    if (!spec || spec->gone) {
        org_kde_plasma_window_send_unmapped(window);
        if (AtLeast(window, ORG_KDE_PLASMA_WINDOW_INITIAL_STATE_SINCE_VERSION))
            org_kde_plasma_window_send_initial_state(window);
        return;
    }
    pid_t clientPid = 0;
    wl_client_get_credentials(client, &clientPid, nullptr, nullptr);
    const uint32_t pid = static_cast<uint32_t>(spec->pid == PidOf::kClient ? clientPid : getpid());
    org_kde_plasma_window_send_title_changed(window, spec->title);
    org_kde_plasma_window_send_app_id_changed(window, spec->appId);
    org_kde_plasma_window_send_state_changed(window, 1 << 8);
    org_kde_plasma_window_send_themed_icon_name_changed(window, "utilities-terminal");
    if (AtLeast(window, ORG_KDE_PLASMA_WINDOW_PARENT_WINDOW_SINCE_VERSION))
        org_kde_plasma_window_send_parent_window(window, nullptr);
    if (AtLeast(window, ORG_KDE_PLASMA_WINDOW_GEOMETRY_SINCE_VERSION))
        org_kde_plasma_window_send_geometry(window, 10, 20, 640, 480);
    if (AtLeast(window, ORG_KDE_PLASMA_WINDOW_VIRTUAL_DESKTOP_ENTERED_SINCE_VERSION))
        org_kde_plasma_window_send_virtual_desktop_entered(window, "desktop-1");
    if (AtLeast(window, ORG_KDE_PLASMA_WINDOW_APPLICATION_MENU_SINCE_VERSION))
        org_kde_plasma_window_send_application_menu(window, ":1.5", "/MenuBar/1");
    if (AtLeast(window, ORG_KDE_PLASMA_WINDOW_ACTIVITY_ENTERED_SINCE_VERSION))
        org_kde_plasma_window_send_activity_entered(window, "activity-1");
    if (AtLeast(window, ORG_KDE_PLASMA_WINDOW_RESOURCE_NAME_CHANGED_SINCE_VERSION))
        org_kde_plasma_window_send_resource_name_changed(window, "editor");
    if (spec->late) {
        wl_event_loop* loop = wl_display_get_event_loop(wl_client_get_display(client));
        auto* late = new Late{window, nullptr, pid};
        late->timer = wl_event_loop_add_timer(loop, SendLate, late);
        wl_event_source_timer_update(late->timer, 20);
        wl_resource_set_user_data(window, late);
        return;
    }
    org_kde_plasma_window_send_pid_changed(window, pid);
    if (AtLeast(window, ORG_KDE_PLASMA_WINDOW_INITIAL_STATE_SINCE_VERSION))
        org_kde_plasma_window_send_initial_state(window);
}

// What the mode changes in the window list.
struct {
    bool both = false;   // each window announced twice: by id, then by UUID
    bool error = false;  // the bind is answered with a protocol error
    bool stall = false;  // the first request for a window's details is never answered
} misbehave;

void StallUntilEnd() {
    char buffer[64];
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    std::exit(0);
}

void GetWindow(wl_client* client, wl_resource* management, uint32_t id, const WindowSpec* spec) {
    if (misbehave.stall) StallUntilEnd();
    wl_resource* window = wl_resource_create(client, &org_kde_plasma_window_interface,
                                             wl_resource_get_version(management), id);
    if (!window) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_implementation(window, &kWindowImplementation, nullptr, WindowGone);
    SendDetails(client, window, spec);
}

const struct org_kde_plasma_window_management_interface kManagementImplementation = {
    .show_desktop = [](wl_client*, wl_resource*, uint32_t) {},
    .get_window =
        [](wl_client* client, wl_resource* management, uint32_t id, uint32_t windowId) {
            const auto* spec = std::find_if(std::begin(kWindows), std::end(kWindows),
                                            [&](const WindowSpec& w) { return w.id == windowId; });
            GetWindow(client, management, id, spec == std::end(kWindows) ? nullptr : spec);
        },
    .get_window_by_uuid =
        [](wl_client* client, wl_resource* management, uint32_t id, const char* uuid) {
            const auto* spec =
                std::find_if(std::begin(kWindows), std::end(kWindows),
                             [&](const WindowSpec& w) { return std::strcmp(w.uuid, uuid) == 0; });
            GetWindow(client, management, id, spec == std::end(kWindows) ? nullptr : spec);
        },
};

// On the bind: the windows, the stacking order where the version has it, the desktop's state.
void BindManagement(wl_client* client, void*, uint32_t version, uint32_t id) {
    wl_resource* management = wl_resource_create(
        client, &org_kde_plasma_window_management_interface, static_cast<int>(version), id);
    if (!management) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_implementation(management, &kManagementImplementation, nullptr, nullptr);
    if (misbehave.error) {
        wl_resource_post_error(management, 0, "a test compositor's protocol error");
        return;
    }
    const bool uuids =
        AtLeast(management, ORG_KDE_PLASMA_WINDOW_MANAGEMENT_WINDOW_WITH_UUID_SINCE_VERSION);
    for (const WindowSpec& window : kWindows) {
        if (!uuids || misbehave.both)
            org_kde_plasma_window_management_send_window(management, window.id);
        if (uuids)
            org_kde_plasma_window_management_send_window_with_uuid(management, window.id,
                                                                   window.uuid);
    }
    if (AtLeast(management,
                ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STACKING_ORDER_CHANGED_SINCE_VERSION)) {
        wl_array ids;
        wl_array_init(&ids);
        for (const uint32_t stacked : kStackingBottomFirst)
            *static_cast<uint32_t*>(wl_array_add(&ids, sizeof(uint32_t))) = stacked;
        org_kde_plasma_window_management_send_stacking_order_changed(management, &ids);
        wl_array_release(&ids);
    }
    if (AtLeast(management,
                ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STACKING_ORDER_UUID_CHANGED_SINCE_VERSION)) {
        std::string uuids;
        for (const uint32_t stacked : kStackingBottomFirst)
            uuids += std::string(uuids.empty() ? "" : ";") + kWindows[stacked - 1].uuid;
        org_kde_plasma_window_management_send_stacking_order_uuid_changed(management,
                                                                          uuids.c_str());
    }
    org_kde_plasma_window_management_send_show_desktop_changed(management, 0);
}

// A global the window-list client has no use for.
void BindFeedback(wl_client* client, void*, uint32_t version, uint32_t id) {
    wl_resource* resource = wl_resource_create(
        client, &org_kde_plasma_activation_feedback_interface, static_cast<int>(version), id);
    if (resource) wl_resource_set_implementation(resource, nullptr, nullptr, nullptr);
}

int EndOnInputEnd(int fd, uint32_t, void* data) {
    char buffer[64];
    if (read(fd, buffer, sizeof buffer) <= 0) wl_display_terminate(static_cast<wl_display*>(data));
    return 0;
}

// "hung": connections are taken and never read.
int Hang(int listener) {
    std::vector<int> taken;
    for (;;) {
        pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {listener, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return Fail("poll");
        }
        char buffer[64];
        if (fds[0].revents && read(STDIN_FILENO, buffer, sizeof buffer) <= 0) break;
        if (fds[1].revents & POLLIN) {
            const int fd = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) taken.push_back(fd);
        }
    }
    for (const int fd : taken) close(fd);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: plasma_compositor <socket path> <mode> [version]\n");
        return 2;
    }
    const std::string path = argv[1], mode = argv[2];
    const int version = argc > 3 ? std::atoi(argv[3]) : 16;

    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) return Fail("socket path too long");
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener < 0 ||
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0)
        return Fail("listen");

    if (mode == "hung") {
        std::puts("ready");
        std::fflush(stdout);
        const int status = Hang(listener);
        unlink(path.c_str());
        return status;
    }

    wl_display* display = wl_display_create();
    if (!display || wl_display_add_socket_fd(display, listener) != 0) return Fail("display");
    if (mode == "windows" || mode == "both" || mode == "error" || mode == "stall") {
        misbehave.both = mode == "both";
        misbehave.error = mode == "error";
        misbehave.stall = mode == "stall";
        if (!wl_global_create(display, &org_kde_plasma_window_management_interface, version,
                              nullptr, BindManagement))
            return Fail("global");
    } else if (mode != "no-global") {
        std::fprintf(stderr, "plasma_compositor: unknown mode %s\n", mode.c_str());
        return 2;
    }
    wl_global_create(display, &org_kde_plasma_activation_feedback_interface, 1, nullptr,
                     BindFeedback);
    wl_event_loop_add_fd(wl_display_get_event_loop(display), STDIN_FILENO, WL_EVENT_READABLE,
                         EndOnInputEnd, display);
    std::puts("ready");
    std::fflush(stdout);
    wl_display_run(display);
    wl_display_destroy_clients(display);
    wl_display_destroy(display);
    unlink(path.c_str());
    return 0;
}
