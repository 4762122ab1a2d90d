/*
 * Behaviour of the scripted fakes that goes beyond returning a field: mutex handles counted per
 * name, activation of other instances, recorded program starts, failing or replayed readings,
 * default machine data, and the wiring of every fake into one Provider. Each fake keeps its state
 * in public fields that a test sets before a call and inspects after it; counters and logs grow
 * with each call.
 */
#include "platform/os/fake/FakeProvider.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace os::fake {
namespace {

class FakeMutexHandle final : public MutexHandle {
  public:
    FakeMutexHandle(FakeMutexes& owner, std::string name, bool existed)
        : owner_(owner), name_(std::move(name)), existed_(existed) {
        // Per-name count of live handles. The destructor drops the name at zero, so a later Create
        // of that name reports AlreadyExisted false.
        ++owner_.open[name_];
    }
    ~FakeMutexHandle() override {
        if (--owner_.open[name_] == 0) owner_.open.erase(name_);
    }
    bool AlreadyExisted() const override { return existed_; }

  private:
    FakeMutexes& owner_;
    std::string name_;
    bool existed_;
};

}  // namespace

std::unique_ptr<MutexHandle> FakeMutexes::Create(std::string_view name) {
    // Decided before the new handle adds itself to `open`: the first creator sees false, and later
    // ones see true while it lives.
    const bool existed = open.find(name) != open.end();
    return std::make_unique<FakeMutexHandle>(*this, std::string(name), existed);
}

bool FakeAppWindows::ActivateOther(std::string_view windowClass, std::string_view t) {
    // Only this one class can match; any other class reaches nothing.
    if (windowClass != "TApplication") return false;
    if (std::find(otherTitles.begin(), otherTitles.end(), t) == otherTitles.end()) return false;
    activated.emplace_back(t);
    return true;
}

bool FakeAppWindows::TakeActivationRequest() {
    // Returns the pending flag and clears it, so one simulated request is taken exactly once.
    return std::exchange(pendingRequest, false);
}

std::string FakeShell::FindProgram(const std::string& name) const {
    const auto found = programs.find(name);
    // An unknown name gives an empty string, as for a program not on PATH.
    return found == programs.end() ? std::string() : found->second;
}

void FakeShell::StartDetached(const std::string& path, const std::vector<std::string>& args) {
    started.push_back({path, args});
}

MemoryStatus FakeMemory::Status() const {
    // While set, the error wins over `status`.
    if (!error.empty()) throw std::runtime_error(error);
    return status;
}

CpuSample FakeProcessors::Sample() {
    // Counted before the error check, so failing calls count too.
    ++taken;
    if (!error.empty()) throw std::runtime_error(error);
    // While the error is set, nothing is taken from `samples`. Before the first sample is taken,
    // last_ is a default CpuSample.
    if (!samples.empty()) {
        // Kept in last_ so that, once the queue is empty, every later call repeats it.
        last_ = std::move(samples.front());
        samples.pop_front();
    }
    return last_;
}

FakeSystemInfo::FakeSystemInfo() {
    using F = ShellFolder;
    const std::string profile = "C:\\Documents and Settings\\zhangsan";
    // All sixteen folders get a path; a test erases an entry to make ShellFolderPath give nullopt.
    shellFolders = {
        {F::StartMenu, profile + "\\「开始」菜单"},
        {F::Programs, profile + "\\「开始」菜单\\程序"},
        {F::Fonts, "C:\\WINDOWS\\Fonts"},
        {F::Favorites, profile + "\\Favorites"},
        {F::History, profile + "\\Local Settings\\History"},
        {F::SendTo, profile + "\\SendTo"},
        {F::Desktop, profile + "\\桌面"},
        {F::NetHood, profile + "\\NetHood"},
        {F::PrintHood, profile + "\\PrintHood"},
        {F::Personal, "D:\\我的文档"},
        {F::Recent, profile + "\\Recent"},
        {F::AppData, profile + "\\Application Data"},
        {F::Cache, profile + "\\Local Settings\\Temporary Internet Files"},
        {F::MyPictures, "D:\\我的文档\\My Pictures"},
        {F::Cookies, profile + "\\Cookies"},
        {F::LocalSettings, profile + "\\Local Settings"},
    };
}

std::string FakeSystemInfo::LanguageName(uint16_t id) {
    const auto it = languageNames.find(id);
    // An unknown id gives an empty name.
    return it == languageNames.end() ? std::string() : it->second;
}

std::optional<std::string> FakeSystemInfo::RegisteredOwner() {
    ++ownerReads;
    return registeredOwner;
}

std::optional<std::string> FakeSystemInfo::ShellFolderPath(ShellFolder folder) {
    // Counted also when the folder is absent.
    ++folderReads;
    const auto it = shellFolders.find(folder);
    if (it == shellFolders.end()) return std::nullopt;
    return it->second;
}

void FakeSystemInfo::Make9x() {
    // The build packs major into the top byte, minor into the next one and the build number into
    // the low 16 bits: 4<<24 | 10<<16 | 2222 is 0x040A08AE.
    version = {4, 10, (4u << 24) | (10u << 16) | 2222u, "Windows 95", " A "};
    windowsDirectory = "C:\\WINDOWS";
    systemDirectory = "C:\\WINDOWS\\SYSTEM";
    tempPath = "C:\\WINDOWS\\TEMP\\";
    windowsExtension = true;
}

BrokenDownTime FakeTimeZone::LocalTime(std::int64_t seconds) {
    if (!error.empty()) throw std::runtime_error(error);
    // Local time is UTC minus the bias. With -480 the instant moves forward 28,800 seconds, so
    // midnight UTC reads 08:00.
    const std::time_t t = static_cast<std::time_t>(seconds - std::int64_t{zone.biasMinutes} * 60);
    std::tm tm{};
    // gmtime_r keeps the host's own zone out of the result and leaves daylight false. It fails on
    // an instant that time_t cannot convert.
    if (!gmtime_r(&t, &tm)) throw std::runtime_error("out of range");
    return FromTm(tm);
}

FakeLocale::FakeLocale() {
    // These are the fields set here; the rest of RegionalSettings keeps its defaults.
    settings.longTimeFormat = "t HH:mm:ss";
    settings.shortDateFormat = "yyyy/M/d";
    settings.longDateFormat = "yyyy年M月d日dddd";
    settings.amDesignator = "上午";
    settings.pmDesignator = "下午";
    settings.currencySymbol = "¥";
    settings.groupSeparator = ",";
    settings.monetaryGroupSeparator = ",";
    settings.decimalSeparator = ".";
    settings.negativeSign = "-";
    settings.positiveSign = "+";
    settings.monthNames = {"一月", "二月", "三月", "四月", "五月",   "六月",
                           "七月", "八月", "九月", "十月", "十一月", "十二月"};
    settings.abbreviatedMonthNames = {"1月", "2月", "3月", "4月",  "5月",  "6月",
                                      "7月", "8月", "9月", "10月", "11月", "12月"};
    settings.dayNames = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
    settings.abbreviatedDayNames = {"周日", "周一", "周二", "周三", "周四", "周五", "周六"};
}

FakeProvider::FakeProvider() {
    // Each slot points at a member of this object, which is why copying is deleted: a copy's
    // Provider would point into the original.
    provider_.mutexes = &mutexes;
    provider_.appWindows = &appWindows;
    provider_.shell = &shell;
    provider_.topLevelWindows = &topLevelWindows;
    provider_.nativeWindows = &nativeWindows;
    provider_.processes = &processes;
    provider_.memory = &memory;
    provider_.environment = &environment;
    provider_.processors = &processors;
    provider_.systemInfo = &systemInfo;
    provider_.desktopSettings = &desktopSettings;
    provider_.clock = &clock;
    provider_.files = &files;
    provider_.cpu = &cpu;
    provider_.pointer = &pointer;
    provider_.drives = &drives;
    provider_.random = &random;
    provider_.timeZone = &timeZone;
    provider_.locale = &locale;
    provider_.printers = &printers;
    provider_.fonts = &fonts;
    provider_.windowTree = &windowTree;
    provider_.windowTitles = &windowTitles;
    provider_.intervalTimers = &intervalTimers;
    provider_.hardware = &hardware;
}

}  // namespace os::fake
