#include "platform/os/linux/HyprlandWindows.h"

#include <sys/stat.h>

#include "platform/os/linux/CompositorReplies.h"
#include "platform/os/linux/CompositorSockets.h"

namespace os::linux_ {

std::string HyprlandSocketPath(const std::string& runtimeDir, const std::string& signature) {
    // The variable comes from the environment: it may only name a folder, never a path.
    if (signature.empty() || signature == "." || signature == ".." ||
        signature.find('/') != std::string::npos)
        return {};
    const std::string tail = "/hypr/" + signature + "/.socket.sock";
    struct stat st {};
    if (!runtimeDir.empty() && stat((runtimeDir + tail).c_str(), &st) == 0)
        return runtimeDir + tail;
    return "/tmp" + tail;
}

NativeListing HyprlandWindows::List() {
    const Deadline deadline = std::chrono::steady_clock::now() + bound_;
    const Connection connection = ConnectUnix(socketPath_, /*abstract=*/false, deadline);
    const int fd = connection.fd.get();
    if (fd < 0) return FailedListing("Hyprland 的控制套接字无法连接");
    if (!SendAll(fd, "j/clients", deadline)) return FailedListing("Hyprland 未接收请求");
    // Hyprland answers and closes the connection: the reply runs to the end of the stream.
    const std::optional<std::string> reply = Receive(fd, std::nullopt, kReplyCap, deadline);
    if (!reply) return FailedListing("Hyprland 未及时回答或回答过大");
    std::optional<std::vector<NativeWindow>> clients = ParseHyprlandClients(*reply);
    if (!clients) return FailedListing("Hyprland 的回答格式不对");
    return ListingFrom(fd, std::move(*clients));
}

}  // namespace os::linux_
