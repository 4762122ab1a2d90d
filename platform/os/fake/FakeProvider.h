#pragma once
// A scripted provider for tests: every area is plain data that a test sets up and inspects.

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/os/AppWindows.h"
#include "platform/os/Clock.h"
#include "platform/os/Environment.h"
#include "platform/os/IntervalTimer.h"
#include "platform/os/Locale.h"
#include "platform/os/Memory.h"
#include "platform/os/Mutexes.h"
#include "platform/os/NativeWindows.h"
#include "platform/os/Processors.h"
#include "platform/os/Provider.h"
#include "platform/os/Shell.h"
#include "platform/os/SystemInfo.h"
#include "platform/os/TimeZone.h"
#include "platform/os/WindowTitles.h"
#include "platform/os/fake/FakeCpu.h"
#include "platform/os/fake/FakeDesktopSettings.h"
#include "platform/os/fake/FakeDrives.h"
#include "platform/os/fake/FakeFiles.h"
#include "platform/os/fake/FakeHardware.h"
#include "platform/os/fake/FakePointer.h"
#include "platform/os/fake/FakePrintersFonts.h"
#include "platform/os/fake/FakeProcesses.h"
#include "platform/os/fake/FakeRandom.h"
#include "platform/os/fake/FakeTopLevelWindows.h"
#include "platform/os/fake/FakeWindowTree.h"

namespace os::fake {

// Mutexes live in one process-wide table of open handles, so two "instances" in one test see
// each other.
class FakeMutexes final : public Mutexes {
  public:
    std::unique_ptr<MutexHandle> Create(std::string_view name) override;
    std::map<std::string, int, std::less<>> open;  // name -> open handles
};

class FakeAppWindows final : public AppWindows {
  public:
    void SetTitle(std::string_view t) override { title = std::string(t); }
    bool ActivateOther(std::string_view windowClass, std::string_view t) override;
    int EventFd() const override { return -1; }
    bool TakeActivationRequest() override;

    std::string title;                     // our own window's title
    std::vector<std::string> otherTitles;  // "TApplication" windows of other instances
    std::vector<std::string> activated;    // titles ActivateOther reached
    bool pendingRequest = false;           // set to simulate a second instance asking
};

class FakeShell final : public Shell {
  public:
    std::string ExecutablePath() const override { return executablePath; }
    BaseFolders UserFolders() const override { return userFolders; }
    bool FileExists(const std::string& path) const override { return files.count(path) > 0; }
    std::string FindProgram(const std::string& name) const override;
    void StartDetached(const std::string& path, const std::vector<std::string>& args) override;
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }

    struct Start {
        std::string path;
        std::vector<std::string> args;
    };
    std::string executablePath = "/opt/vantrel/Vantrel";
    BaseFolders userFolders{"/home/zs", "", ""};
    std::set<std::string> files;
    std::map<std::string, std::string> programs;  // name -> full path of the programs in PATH
    std::vector<Start> started;
    std::vector<std::string> openedUrls;
};

class FakeMemory final : public Memory {
  public:
    MemoryStatus Status() const override;
    MemoryStatus status;
    std::string error;  // when set, Status() throws std::runtime_error with this text
};

class FakeEnvironment final : public Environment {
  public:
    std::vector<std::string> Strings() const override { return strings; }
    std::vector<std::string> strings = {"PATH=/usr/bin:/bin", "HOME=/home/user"};
};

// Replays scripted samples: each Sample() takes the next one from `samples`, and repeats the
// last one taken once they are used up.
class FakeProcessors final : public Processors {
  public:
    CpuSample Sample() override;
    std::deque<CpuSample> samples;
    std::string error;  // when set, Sample() throws std::runtime_error with this text
    int taken = 0;      // calls of Sample(), failed ones included

  private:
    CpuSample last_;
};

// A Windows XP-like machine by default; tests change any field.
class FakeSystemInfo final : public SystemInfo {
  public:
    FakeSystemInfo();
    std::optional<std::string> UserName() override { return userName; }
    std::optional<std::string> ComputerName() override { return computerName; }
    OsVersion Version() override { return version; }
    std::string WindowsDirectory() override { return windowsDirectory; }
    std::string SystemDirectory() override { return systemDirectory; }
    std::string TempPath() override { return tempPath; }
    uint16_t DefaultLanguageId() override { return languageId; }
    std::string LanguageName(uint16_t id) override;
    std::optional<std::string> RegisteredOwner() override;
    std::optional<std::string> RegisteredOrganization() override { return registeredOrganization; }
    std::optional<std::string> ShellFolderPath(ShellFolder folder) override;
    bool WindowsExtension() override { return windowsExtension; }

    // Makes the machine a Windows 98 SE one (platform 1, version 4.10.2222).
    void Make9x();

    std::optional<std::string> userName = "zhangsan";
    std::optional<std::string> computerName = "OFFICE-PC";
    OsVersion version{5, 1, 2600, "Windows NT", "Service Pack 2"};
    std::string windowsDirectory = "C:\\WINDOWS";
    std::string systemDirectory = "C:\\WINDOWS\\system32";
    std::string tempPath = "C:\\DOCUME~1\\zhangsan\\LOCALS~1\\Temp\\";
    uint16_t languageId = 0x0804;
    std::map<uint16_t, std::string> languageNames = {{0x0804, "中文(中国)"},
                                                     {0x0409, "英语(美国)"}};
    std::optional<std::string> registeredOwner = "张三";
    std::optional<std::string> registeredOrganization = "某某科技有限公司";
    std::map<ShellFolder, std::string> shellFolders;  // an absent folder has no path
    bool windowsExtension = false;
    int ownerReads = 0;   // how often the registered owner was asked
    int folderReads = 0;  // how often a special folder was asked
};

// A clock that stands still at `now` until a test moves it.
class FakeClock final : public Clock {
  public:
    std::int64_t NowMilliseconds() const override { return ++reads, now; }
    std::int64_t now = 1'102'044'645'000;  // 2004-12-03 03:30:45 UTC
    mutable int reads = 0;                 // how often the clock was read
};

// A zone at a fixed bias, China Standard Time by default: local time is UTC moved by the bias.
class FakeTimeZone final : public TimeZone {
  public:
    ZoneInfo Zone(std::int64_t) override { return zone; }
    BrokenDownTime LocalTime(std::int64_t seconds) override;
    ZoneInfo zone{"中国标准时间", -480};
    std::string error;  // when set, LocalTime() throws std::runtime_error with this text
};

// A Simplified Chinese user's settings, as Qt gives them for zh_CN; an absent item is one
// that failed to read.
class FakeLocale final : public Locale {
  public:
    FakeLocale();
    RegionalSettings Read() override { return settings; }
    RegionalSettings settings;
};

// Records the titles given, in order.
class FakeWindowTitles final : public WindowTitles {
  public:
    void SetTitle(std::uint64_t window, std::string_view title) override {
        set.emplace_back(window, std::string(title));
    }
    std::vector<std::pair<std::uint64_t, std::string>> set;
};

// No counting timers: the forms keep the toolkit's own timer, and tests tick them by hand.
class FakeIntervalTimers final : public IntervalTimers {
  public:
    std::unique_ptr<IntervalTimer> Create() override { return nullptr; }
};

// A scripted compositor: List() gives `listing` and counts the calls.
class FakeNativeWindows final : public NativeWindows {
  public:
    NativeListing List() override {
        ++listings;
        return listing;
    }
    NativeListing listing;  // by default no compositor runs
    int listings = 0;
};

class FakeProvider final {
  public:
    FakeProvider();
    FakeProvider(const FakeProvider&) = delete;
    FakeProvider& operator=(const FakeProvider&) = delete;

    const Provider& Get() const { return provider_; }

    FakeMutexes mutexes;
    FakeAppWindows appWindows;
    FakeShell shell;
    FakeTopLevelWindows topLevelWindows;
    FakeNativeWindows nativeWindows;
    FakeProcesses processes;
    FakeMemory memory;
    FakeEnvironment environment;
    FakeProcessors processors;
    FakeSystemInfo systemInfo;
    FakeDesktopSettings desktopSettings;
    FakeClock clock;
    FakeFiles files;
    FakeCpu cpu;
    FakePointer pointer;
    FakeDrives drives;
    FakeRandom random;
    FakeTimeZone timeZone;
    FakeLocale locale;
    FakePrinters printers;
    FakeFonts fonts;
    FakeWindowTree windowTree;
    FakeWindowTitles windowTitles;
    FakeIntervalTimers intervalTimers;
    FakeHardware hardware;

  private:
    Provider provider_;
};

}  // namespace os::fake
