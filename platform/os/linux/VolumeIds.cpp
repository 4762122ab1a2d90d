/*
 * Finds a block device's file system label, UUID and type from three sources tried in order. The
 * first is udev's recorded properties read through libudev, the second a libblkid probe of the
 * device node, the third the names of the /dev/disk/by-label and by-uuid links that resolve to the
 * device's major and minor numbers. An earlier source wins as soon as it gives anything, so a udev
 * entry with only a type leaves label and UUID empty instead of falling through.
 */
#include "platform/os/linux/VolumeIds.h"

#include <blkid/blkid.h>
#include <libudev.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/text/UdevData.h"

namespace os::linux_ {
namespace {

namespace fs = std::filesystem;

// What udev recorded of the file system when it probed the device, asked through libudev:
// the _ENC forms keep the exact bytes, where the plain ones have odd characters replaced.
std::optional<VolumeIds> FromUdev(const BlockDevice& device) {
    // Each handle is held with its unref function as deleter, so every early return releases it.
    const std::unique_ptr<udev, decltype(&udev_unref)> context(udev_new(), &udev_unref);
    if (!context) return std::nullopt;
    const std::unique_ptr<udev_device, decltype(&udev_device_unref)> entry(
        udev_device_new_from_devnum(context.get(), 'b', makedev(device.major, device.minor)),
        &udev_device_unref);
    if (!entry) return std::nullopt;
    const auto property = [&entry](const char* name) -> std::optional<std::string> {
        const char* value = udev_device_get_property_value(entry.get(), name);
        if (!value) return std::nullopt;
        return std::string(value);
    };
    const auto exact = [&property](const char* encoded, const char* plain) {
        // The _ENC value is decoded when udev has one; otherwise the plain property, or nothing.
        if (const auto value = property(encoded))
            return std::optional(text::DecodeUdevEscapes(*value));
        return property(plain);
    };
    const std::optional<std::string> label = exact("ID_FS_LABEL_ENC", "ID_FS_LABEL");
    const std::optional<std::string> uuid = exact("ID_FS_UUID_ENC", "ID_FS_UUID");
    const std::optional<std::string> type = property("ID_FS_TYPE");
    // Only when udev recorded none of the three properties does the probe get its turn.
    if (!label && !uuid && !type) return std::nullopt;
    return VolumeIds{label.value_or(""), uuid.value_or(""), type.value_or("")};
}

std::optional<VolumeIds> FromProbe(const BlockDevice& device) {
    if (device.node.empty()) return std::nullopt;
    const std::unique_ptr<blkid_struct_probe, decltype(&blkid_free_probe)> probe(
        blkid_new_probe_from_filename(device.node.c_str()), &blkid_free_probe);
    if (!probe) return std::nullopt;
    blkid_probe_enable_superblocks(probe.get(), 1);
    blkid_probe_set_superblocks_flags(probe.get(),
                                      BLKID_SUBLKS_LABEL | BLKID_SUBLKS_UUID | BLKID_SUBLKS_TYPE);
    // A non-zero result (nothing found, an ambiguous probe or an error) passes on to the links.
    if (blkid_do_safeprobe(probe.get()) != 0) return std::nullopt;
    auto value = [&probe](const char* name) {
        const char* data = nullptr;
        // A value the probe did not find becomes empty, so a file system without a label still
        // gives its UUID and type.
        return blkid_probe_lookup_value(probe.get(), name, &data, nullptr) == 0 && data
                   ? std::string(data)
                   : std::string();
    };
    return VolumeIds{value("LABEL"), value("UUID"), value("TYPE")};
}

// The name of the link in `folder` that leads to the device, decoded; empty when none does.
std::string LinkTo(const char* folder, const BlockDevice& device) {
    std::error_code error;
    // With an error_code, a missing folder gives an empty iteration instead of an exception.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        // stat follows the link to the device node it points at.
        struct stat st {};
        if (stat(entry.path().c_str(), &st) == 0 && S_ISBLK(st.st_mode) &&
            ::major(st.st_rdev) == device.major && ::minor(st.st_rdev) == device.minor)
            return text::DecodeUdevEscapes(entry.path().filename().string());
    }
    return {};
}

}  // namespace

VolumeIds ReadVolumeIds(const BlockDevice& device) {
    if (!device.present) return {};
    if (auto ids = FromUdev(device)) return *ids;
    if (auto ids = FromProbe(device)) return *ids;
    // The links name no type, so the type stays empty.
    return {LinkTo("/dev/disk/by-label", device), LinkTo("/dev/disk/by-uuid", device), {}};
}

}  // namespace os::linux_
