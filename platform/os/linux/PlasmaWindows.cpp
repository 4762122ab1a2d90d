#include "platform/os/linux/PlasmaWindows.h"

#include <poll.h>
#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "plasma-window-management-client-protocol.h"
#include "platform/os/linux/CompositorSockets.h"
#include "platform/os/linux/PlasmaStacking.h"

namespace os::linux_ {
namespace {

// The newest version whose events the listeners below all take. A compositor sends nothing of
// a later version to a client that bound this one.
constexpr uint32_t kHandledVersion = 16;
// From this version on the compositor names windows by UUID (window_with_uuid), and its
// stacking order by UUID is the one to go by.
constexpr uint32_t kUuidVersion = ORG_KDE_PLASMA_WINDOW_MANAGEMENT_WINDOW_WITH_UUID_SINCE_VERSION;

struct Window {
    uint32_t id = 0;
    std::string uuid;  // empty when announced by id alone
    org_kde_plasma_window* proxy = nullptr;
    NativeWindow seen;
    bool hasTitle = false, hasAppId = false, hasPid = false;
    bool initialState = false;  // the compositor has sent all it knows (version 4 on)
    bool unmapped = false;
    // The compositor says it has told all, or (before version 4, which has no such word)
    // title, application id and PID are all in.
    bool Complete() const { return initialState || (hasTitle && hasAppId && hasPid); }
    bool Pending() const { return !unmapped && !Complete(); }
};

// One listing's connection and what the compositor told over it. Every proxy goes with it;
// nothing is sent on the way out, so a hung compositor cannot hold the end up.
struct Session {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    uint32_t managementName = 0;  // the global's name in the registry; 0 while none
    uint32_t managementVersion = 0;
    org_kde_plasma_window_management* management = nullptr;
    std::vector<std::unique_ptr<Window>> windows;  // in the order announced
    std::optional<std::vector<uint32_t>> stackingIds;
    std::optional<std::vector<std::string>> stackingUuids;

    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() {
        for (const auto& window : windows)
            if (window->proxy) wl_proxy_destroy(reinterpret_cast<wl_proxy*>(window->proxy));
        if (management) wl_proxy_destroy(reinterpret_cast<wl_proxy*>(management));
        if (registry) wl_registry_destroy(registry);
        if (display) wl_display_disconnect(display);
    }

    uint32_t Version() const { return org_kde_plasma_window_management_get_version(management); }
    void Announce(uint32_t id, const char* uuid);
};

template <typename... Args>
void Ignore(void*, Args...) {}

Window& Of(void* data) {
    return *static_cast<Window*>(data);
}
std::string Text(const char* text) {
    return text ? text : "";
}

const org_kde_plasma_window_listener kWindowListener{
    .title_changed =
        [](void* data, org_kde_plasma_window*, const char* title) {
            Of(data).seen.title = Text(title);
            Of(data).hasTitle = true;
        },
    .app_id_changed =
        [](void* data, org_kde_plasma_window*, const char* appId) {
            Of(data).seen.appId = Text(appId);
            Of(data).hasAppId = true;
        },
    .state_changed = Ignore,
    .virtual_desktop_changed = Ignore,
    .themed_icon_name_changed = Ignore,
    .unmapped = [](void* data, org_kde_plasma_window*) { Of(data).unmapped = true; },
    .initial_state = [](void* data, org_kde_plasma_window*) { Of(data).initialState = true; },
    .parent_window = Ignore,
    .geometry = Ignore,
    .icon_changed = Ignore,
    .pid_changed =
        [](void* data, org_kde_plasma_window*, uint32_t pid) {
            Of(data).seen.pid = pid;
            Of(data).hasPid = true;
        },
    .virtual_desktop_entered = Ignore,
    .virtual_desktop_left = Ignore,
    .application_menu = Ignore,
    .activity_entered = Ignore,
    .activity_left = Ignore,
    // The resource name is meant for XWayland's windows, yet a compositor may give native
    // windows one too (their program's name): it marks nothing. An XWayland window meets its
    // X twin in the merge, by PID and title.
    .resource_name_changed = Ignore,
};

// `uuid` is null for a window announced by id alone.
void Session::Announce(uint32_t id, const char* uuid) {
    // A compositor that names a window by both events names one window.
    for (const auto& window : windows) {
        if (!uuid && window->id == id) return;
        if (uuid && window->uuid == uuid) return;
        if (uuid && window->uuid.empty() && window->id == id) {
            window->uuid = uuid;
            return;
        }
    }
    auto window = std::make_unique<Window>();
    window->id = id;
    window->uuid = Text(uuid);
    window->proxy = uuid ? org_kde_plasma_window_management_get_window_by_uuid(management, uuid)
                         : org_kde_plasma_window_management_get_window(management, id);
    if (!window->proxy) return;  // the connection broke; the next read says so
    org_kde_plasma_window_add_listener(window->proxy, &kWindowListener, window.get());
    windows.push_back(std::move(window));
}

Session& SessionOf(void* data) {
    return *static_cast<Session*>(data);
}

const org_kde_plasma_window_management_listener kManagementListener{
    .show_desktop_changed = Ignore,
    .window = [](void* data, org_kde_plasma_window_management*,
                 uint32_t id) { SessionOf(data).Announce(id, nullptr); },
    .stacking_order_changed =
        [](void* data, org_kde_plasma_window_management*, wl_array* ids) {
            std::vector<uint32_t> list(ids->size / sizeof(uint32_t));
            if (!list.empty()) std::memcpy(list.data(), ids->data, list.size() * sizeof(uint32_t));
            SessionOf(data).stackingIds = std::move(list);
        },
    .stacking_order_uuid_changed =
        [](void* data, org_kde_plasma_window_management*, const char* uuids) {
            SessionOf(data).stackingUuids = SplitStackingUuids(Text(uuids));
        },
    .window_with_uuid =
        [](void* data, org_kde_plasma_window_management*, uint32_t id, const char* uuid) {
            SessionOf(data).Announce(id, uuid && *uuid ? uuid : nullptr);
        },
};

const wl_registry_listener kRegistryListener{
    .global =
        [](void* data, wl_registry*, uint32_t name, const char* interface, uint32_t version) {
            if (std::strcmp(interface, org_kde_plasma_window_management_interface.name) != 0)
                return;
            SessionOf(data).managementName = name;
            SessionOf(data).managementVersion = version;
        },
    .global_remove =
        [](void* data, wl_registry*, uint32_t name) {
            if (SessionOf(data).managementName == name) SessionOf(data).managementName = 0;
        },
};

const wl_callback_listener kSyncListener{
    .done = [](void* data, wl_callback*, uint32_t) { *static_cast<bool*>(data) = true; },
};

enum class Wait { kDone, kLate, kBroken };

Wait WaitFailed(Deadline deadline) {
    return std::chrono::steady_clock::now() >= deadline ? Wait::kLate : Wait::kBroken;
}

// Sends the requests made so far, waits until `deadline` for the compositor's next events and
// dispatches them.
Wait ReadEvents(wl_display* display, Deadline deadline) {
    // Events already queued are taken first; the caller looks again before waiting for more.
    if (wl_display_prepare_read(display) != 0)
        return wl_display_dispatch_pending(display) < 0 ? Wait::kBroken : Wait::kDone;
    const int fd = wl_display_get_fd(display);
    Wait wait = Wait::kDone;
    while (wait == Wait::kDone && wl_display_flush(display) < 0) {
        if (errno != EAGAIN)
            wait = Wait::kBroken;
        else if (!WaitReady(fd, POLLOUT, deadline))
            wait = WaitFailed(deadline);
    }
    if (wait == Wait::kDone && !WaitReady(fd, POLLIN, deadline)) wait = WaitFailed(deadline);
    if (wait != Wait::kDone) {
        wl_display_cancel_read(display);
        return wait;
    }
    if (wl_display_read_events(display) < 0) return Wait::kBroken;
    return wl_display_dispatch_pending(display) < 0 ? Wait::kBroken : Wait::kDone;
}

// Waits until the compositor has answered every request made so far.
Wait Roundtrip(wl_display* display, Deadline deadline) {
    wl_callback* callback = wl_display_sync(display);
    if (!callback) return Wait::kBroken;
    bool done = false;
    wl_callback_add_listener(callback, &kSyncListener, &done);
    Wait wait = Wait::kDone;
    while (!done && wait == Wait::kDone) wait = ReadEvents(display, deadline);
    wl_callback_destroy(callback);
    return done ? Wait::kDone : wait;
}

NativeListing WithStatus(NativeListing::Status status) {
    NativeListing listing;
    listing.status = status;
    return listing;
}

NativeListing Failed(Wait wait, wl_display* display, const char* late) {
    if (wait == Wait::kLate) return FailedListing(late);
    if (wl_display_get_error(display) == EPROTO)
        return FailedListing("Wayland 合成器报告了协议错误");
    return FailedListing("Wayland 合成器断开了连接");
}

// The windows still mapped, top first: by the stacking order the compositor named for the
// kind of key it names windows by, else in the order it announced them.
std::vector<NativeWindow> Listed(const Session& session) {
    std::vector<const Window*> mapped;
    for (const auto& window : session.windows)
        if (!window->unmapped) mapped.push_back(window.get());
    std::vector<std::string> keys, stacking;
    if (session.Version() >= kUuidVersion && session.stackingUuids) {
        for (const Window* window : mapped) keys.push_back(window->uuid);
        stacking = *session.stackingUuids;
    } else if (session.stackingIds) {
        for (const Window* window : mapped) keys.push_back(std::to_string(window->id));
        for (const uint32_t id : *session.stackingIds) stacking.push_back(std::to_string(id));
    } else {
        keys.resize(mapped.size());
    }
    std::vector<NativeWindow> listed;
    for (const std::size_t place : TopFirst(keys, stacking)) listed.push_back(mapped[place]->seen);
    return listed;
}

}  // namespace

NativeListing PlasmaWindows::List() {
    const Deadline deadline = std::chrono::steady_clock::now() + bound_;
    Connection connection = ConnectUnix(socketPath_, /*abstract=*/false, deadline);
    if (!connection.fd.valid()) return WithStatus(NativeListing::Status::kNoCompositor);
    Session session;
    // Takes the socket, also when it fails.
    session.display = wl_display_connect_to_fd(connection.fd.Release());
    if (!session.display) return FailedListing("无法建立 Wayland 连接");
    session.registry = wl_display_get_registry(session.display);
    if (!session.registry) return Failed(Wait::kBroken, session.display, "");
    wl_registry_add_listener(session.registry, &kRegistryListener, &session);
    if (const Wait wait = Roundtrip(session.display, deadline); wait != Wait::kDone)
        return Failed(wait, session.display, "Wayland 合成器未及时回答");
    if (session.managementName == 0) return WithStatus(NativeListing::Status::kNoSource);

    session.management = static_cast<org_kde_plasma_window_management*>(wl_registry_bind(
        session.registry, session.managementName, &org_kde_plasma_window_management_interface,
        std::min(session.managementVersion, kHandledVersion)));
    if (!session.management) return Failed(Wait::kBroken, session.display, "");
    org_kde_plasma_window_management_add_listener(session.management, &kManagementListener,
                                                  &session);
    // The compositor answers the bind with its windows and its stacking order; each window
    // announced asks for its details, which follow. Windows announced meanwhile join in.
    const char* late = "KDE Plasma 未及时列出窗口";
    if (const Wait wait = Roundtrip(session.display, deadline); wait != Wait::kDone)
        return Failed(wait, session.display, late);
    while (std::any_of(session.windows.begin(), session.windows.end(),
                       [](const auto& window) { return window->Pending(); })) {
        if (const Wait wait = ReadEvents(session.display, deadline); wait != Wait::kDone)
            return Failed(wait, session.display, late);
    }

    return ListingFrom(wl_display_get_fd(session.display), Listed(session));
}

}  // namespace os::linux_
