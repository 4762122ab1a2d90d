#pragma once
// User and machine facts on Linux: the account database, uname, the host name, the system
// locale and the XDG folders.

#include "platform/os/SystemInfo.h"

namespace os::linux_ {

class LinuxSystemInfo final : public SystemInfo {
  public:
    std::optional<std::string> UserName() override;
    std::optional<std::string> ComputerName() override;
    OsVersion Version() override;
    std::string WindowsDirectory() override;
    std::string SystemDirectory() override;
    std::string TempPath() override;
    uint16_t DefaultLanguageId() override;
    std::string LanguageName(uint16_t languageId) override;
    std::optional<std::string> RegisteredOwner() override;
    std::optional<std::string> RegisteredOrganization() override;
    std::optional<std::string> ShellFolderPath(ShellFolder folder) override;
    bool WindowsExtension() override;
};

}  // namespace os::linux_
