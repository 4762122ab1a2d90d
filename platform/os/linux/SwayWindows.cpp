/*
 * Lists sway's windows over its IPC socket with one GET_TREE message that has an empty payload,
 * then reads a fixed-size reply header and the payload under the same deadline. The header's magic
 * and type are checked before its length is trusted, and the length is capped before any payload
 * is read. The JSON tree goes to ParseSwayTree, and the parsed windows go with the socket to
 * ListingFrom.
 */
#include "platform/os/linux/SwayWindows.h"

#include <cstdint>
#include <cstring>

#include "platform/os/linux/CompositorReplies.h"
#include "platform/os/linux/CompositorSockets.h"

namespace os::linux_ {
namespace {

// A message: the magic, the payload's length and the message's type, both in the host's byte
// order, then the payload.
constexpr char kMagic[] = {'i', '3', '-', 'i', 'p', 'c'};
// Six magic bytes plus the two 4-byte fields make a 14-byte header.
constexpr std::size_t kHeaderSize = sizeof(kMagic) + 8;
constexpr std::uint32_t kGetTree = 4;

std::string Header(std::uint32_t length, std::uint32_t type) {
    std::string header(kMagic, sizeof(kMagic));
    header.append(reinterpret_cast<const char*>(&length), 4);
    header.append(reinterpret_cast<const char*>(&type), 4);
    return header;
}

}  // namespace

NativeListing SwayWindows::List() {
    // One deadline spans connecting, sending and both reads, so the whole listing stays within
    // bound_ rather than each step getting its own.
    const Deadline deadline = std::chrono::steady_clock::now() + bound_;
    const Connection connection = ConnectUnix(socketPath_, /*abstract=*/false, deadline);
    const int fd = connection.fd.get();
    if (fd < 0) return FailedListing("sway 的 IPC 套接字无法连接");
    if (!SendAll(fd, Header(0, kGetTree), deadline)) return FailedListing("sway 未接收请求");
    const std::optional<std::string> header = Receive(fd, kHeaderSize, kHeaderSize, deadline);
    if (!header) return FailedListing("sway 未及时回答");
    std::uint32_t length = 0, type = 0;
    std::memcpy(&length, header->data() + sizeof(kMagic), 4);
    std::memcpy(&type, header->data() + sizeof(kMagic) + 4, 4);
    if (header->compare(0, sizeof(kMagic), kMagic, sizeof(kMagic)) != 0 || type != kGetTree)
        return FailedListing("sway 的回答格式不对");
    // Checked before Receive, so a claimed length above kReplyCap is refused without reading any
    // of it.
    if (length > kReplyCap) return FailedListing("sway 的回答过大");
    const std::optional<std::string> payload = Receive(fd, length, kReplyCap, deadline);
    if (!payload) return FailedListing("sway 未及时回答");
    std::optional<std::vector<NativeWindow>> views = ParseSwayTree(*payload);
    if (!views) return FailedListing("sway 的回答格式不对");
    return ListingFrom(fd, std::move(*views));
}

}  // namespace os::linux_
