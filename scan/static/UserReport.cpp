/*
 * Writes the user and system report through `add`, one line per call, each a label followed by its
 * value. A blank line separates items, and two blank lines separate sections. Most values come
 * from widgets::SystemInfo after ReadDesktop refreshes it; the service-pack text and the shell
 * folder paths come from os::SystemInfo. The screen saver line appears only on the 9x family, and
 * the shell folders close the report in the order of their table.
 */
#include "scan/static/UserReport.h"

#include <array>
#include <optional>

#include "platform/os/SystemInfo.h"
#include "platform/widgets/PlatformLabel.h"
#include "platform/widgets/SystemInfo.h"

namespace {

// Shell folders in the report's order: label, value name.
constexpr std::array<std::pair<const char*, os::ShellFolder>, 16> kShellFolders = {{
    {"Windows开始菜单目录：", os::ShellFolder::StartMenu},
    {"Windows程序目录：", os::ShellFolder::Programs},
    {"Windows字体目录：", os::ShellFolder::Fonts},
    {"Windows收藏夹目录：", os::ShellFolder::Favorites},
    {"Windows历史记录目录：", os::ShellFolder::History},
    {"Windows发送到目录：", os::ShellFolder::SendTo},
    {"Windows桌面目录：", os::ShellFolder::Desktop},
    {"Windows网络目录：", os::ShellFolder::NetHood},
    {"Windows打印机目录：", os::ShellFolder::PrintHood},
    {"Windows我的文档目录：", os::ShellFolder::Personal},
    {"Windows文档记录目录：", os::ShellFolder::Recent},
    {"Windows应用程序数据目录：", os::ShellFolder::AppData},
    {"Windows数据缓存目录：", os::ShellFolder::Cache},
    {"Windows我的图片目录：", os::ShellFolder::MyPictures},
    {"Windows Cookies目录：", os::ShellFolder::Cookies},
    {"Windows 本地设置目录：", os::ShellFolder::LocalSettings},
}};

// OnOff gives the texts for settings that are on or off; Lamp gives the lit or unlit texts for the
// keyboard lights.
const char* OnOff(bool on) {
    return on ? "是打开的" : "没有打开！";
}
const char* Lamp(bool on) {
    return on ? "亮" : "灭";
}

}  // namespace

// Delays 0, 1 and 2 each have their own text; every other value, negatives included, gives the
// longest text.
std::string KeyboardDelayText(int delay) {
    switch (delay) {
        case 0:
            return "不延时，最短";
        case 1:
            return "中等";
        case 2:
            return "中等偏长";
        default:
            return "最长";
    }
}

void WriteUserReport(widgets::SystemInfo& info, os::SystemInfo& system,
                     const std::function<void(const std::string&)>& add) {
    // The value defaults to empty, so a heading line is just its label.
    auto line = [&add](const std::string& label, const std::string& value = {}) {
        add(label + value);
    };
    const auto blank = [&add] { add(std::string()); };
    // The desktop is read before the first line, so every desktop value below reflects the current
    // settings.
    info.ReadDesktop();

    blank();
    line("当前用户名：", info.CurrentUser());
    blank();
    line("当前用户所在公司：", info.RegisteredCompany());
    blank();
    line("计算机名：", info.Computername());
    blank();
    line("计算机注册公司：", info.RegisteredCompany());
    blank();
    line("计算机注册所有者：", info.RegisteredOwner());
    blank();
    line("计算机注册语言ID号：", std::to_string(info.DefaultLanguageID()));
    blank();
    line("计算机注册语言字符：", info.DefaultLanguageString());
    blank();
    blank();
    // PlatformLabel is computed once; its label names the version, and its is9x flag decides the
    // screen saver line further down.
    const PlatformLabelResult platform = PlatformLabel(info.Platform());
    line("Windows版本：", platform.label);
    blank();
    line("Windows是否为加强版本：",
         info.PlusAvailable() ? "是升级加强版本！" : "不是升级加强版本！");
    blank();
    line("Windows版本号：", info.VersionWIN());
    blank();
    line("Windows版本内建号：", std::to_string(info.BuildNumber()));
    blank();
    // The service-pack text is wrapped in quotes, so an empty one shows as ''.
    line("Windows版本信息：'", system.Version().csdVersion + "'");
    blank();
    blank();
    line("Windows警告音：", OnOff(info.WarningBeep()));
    blank();
    line("Windows预设按钮响应：", OnOff(info.SnapToDefaultButton()));
    blank();
    line("Windows滚动动画：", OnOff(info.WindowAnimation()));
    blank();
    line("Windows字体平滑是否打开：", OnOff(info.FontSmoothing()));
    blank();
    line("系统用户在拖动窗口时，是否拖动整个窗口：",
         info.DragFullWindows() ? "是，拖动整个窗口" : "不，拖动窗口框架！");
    blank();
    blank();
    line("NumLock灯：", Lamp(info.NumLockState()));
    blank();
    line("CapsLock灯：", Lamp(info.CapsLockState()));
    blank();
    line("ScrollLock灯：", Lamp(info.ScrollLockState()));
    blank();
    blank();
    line("屏幕高(象素)：", std::to_string(info.ScreenHeight()));
    blank();
    line("屏幕宽(象素)：", std::to_string(info.ScreenWidth()));
    blank();
    line("屏幕颜色数(位)：", std::to_string(info.ColorDepth()));
    blank();
    line("屏幕保护程序等待时间(分钟)：", std::to_string(info.ScreenSaverDelay()));
    blank();
    // The screen saver setting line and its blank line appear only on the 9x family.
    if (platform.is9x) {
        line("屏幕保护程序设置：", OnOff(info.ScreenSaveActive()));
        blank();
    }
    line("屏幕每英寸显示象素(PPi)：", std::to_string(info.ScreenPPi()));
    blank();
    blank();
    line("键盘重复延时：", KeyboardDelayText(info.KeyboardDelay()));
    blank();
    line("键盘重复律(0－31)：", std::to_string(info.KeyboardSpeed()));
    blank();
    blank();
    // This is a heading with no value; the folder lines follow it.
    line("Windows 系统文件夹路径：");
    blank();
    line("Windows安装路径：", info.WinPath());
    blank();
    line("Windows系统路径：", info.WinSysPath());
    blank();
    line("Windows临时文件目录：", info.TempPath());
    blank();

    // A folder the desktop does not have ends its line right after the colon.
    for (size_t i = 0; i < kShellFolders.size(); ++i) {
        const auto& [label, folder] = kShellFolders[i];
        line(label, system.ShellFolderPath(folder).value_or(""));
        // A blank line follows each folder except the last, so the report ends on the last
        // folder's line with no trailing blank.
        if (i + 1 < kShellFolders.size()) blank();
    }
}
