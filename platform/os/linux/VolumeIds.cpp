#include "platform/os/linux/VolumeIds.h"

#include <blkid/blkid.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/text/UdevData.h"

namespace os::linux_ {
namespace {

namespace fs = std::filesystem;

std::optional<VolumeIds> FromUdev(const BlockDevice& device) {
    const os::UdevFileSystem udev = os::ParseUdevData(ReadSmallFile(
        "/run/udev/data/b" + std::to_string(device.major) + ":" + std::to_string(device.minor)));
    if (!udev.label && !udev.uuid && !udev.type) return std::nullopt;
    return VolumeIds{udev.label.value_or(""), udev.uuid.value_or(""), udev.type.value_or("")};
}

std::optional<VolumeIds> FromProbe(const BlockDevice& device) {
    if (device.node.empty()) return std::nullopt;
    const std::unique_ptr<blkid_struct_probe, decltype(&blkid_free_probe)> probe(
        blkid_new_probe_from_filename(device.node.c_str()), &blkid_free_probe);
    if (!probe) return std::nullopt;
    blkid_probe_enable_superblocks(probe.get(), 1);
    blkid_probe_set_superblocks_flags(probe.get(),
                                      BLKID_SUBLKS_LABEL | BLKID_SUBLKS_UUID | BLKID_SUBLKS_TYPE);
    if (blkid_do_safeprobe(probe.get()) != 0) return std::nullopt;
    auto value = [&probe](const char* name) {
        const char* data = nullptr;
        return blkid_probe_lookup_value(probe.get(), name, &data, nullptr) == 0 && data
                   ? std::string(data)
                   : std::string();
    };
    return VolumeIds{value("LABEL"), value("UUID"), value("TYPE")};
}

// The name of the link in `folder` that leads to the device, decoded; empty when none does.
std::string LinkTo(const char* folder, const BlockDevice& device) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        struct stat st {};
        if (stat(entry.path().c_str(), &st) == 0 && S_ISBLK(st.st_mode) &&
            ::major(st.st_rdev) == device.major && ::minor(st.st_rdev) == device.minor)
            return os::DecodeUdevEscapes(entry.path().filename().string());
    }
    return {};
}

}  // namespace

VolumeIds ReadVolumeIds(const BlockDevice& device) {
    if (!device.present) return {};
    if (auto ids = FromUdev(device)) return *ids;
    if (auto ids = FromProbe(device)) return *ids;
    return {LinkTo("/dev/disk/by-label", device), LinkTo("/dev/disk/by-uuid", device), {}};
}

}  // namespace os::linux_
