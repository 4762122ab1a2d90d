// The user and system settings report over the scripted provider.

#include "scan/static/UserReport.h"

#include <gtest/gtest.h>

#include "platform/os/fake/FakeProvider.h"
#include "platform/ui/Exception.h"
#include "platform/widgets/SystemInfo.h"

namespace {

class UserReportTest : public ::testing::Test {
  protected:
    // The report's lines; the info component is made now, as the program makes it at start.
    std::vector<std::string> Report() {
        // The info object is built inside each call, so anything it takes at construction (such as
        // PPi) reflects the fake's state at that call. The test at 719 builds it once to show the
        // difference.
        widgets::SystemInfo info(fake.systemInfo, fake.desktopSettings);
        std::vector<std::string> lines;
        WriteUserReport(info, fake.systemInfo,
                        [&lines](const std::string& l) { lines.push_back(l); });
        return lines;
    }
    // Line `n` counted from 1, as the report's table counts.
    static const std::string& Line(const std::vector<std::string>& lines, size_t n) {
        // at() throws for n past the end. For n = 0, n − 1 wraps to the largest size_t, so it
        // throws as well instead of reading outside the vector.
        return lines.at(n - 1);
    }

    os::fake::FakeProvider fake;
};

TEST_F(UserReportTest, NtFamilyGivesHundredLines) {
    const auto lines = Report();
    // The NT family gives 100 lines. Only the listed line numbers are checked for exact text.
    ASSERT_EQ(lines.size(), 100u);
    const std::vector<std::pair<size_t, std::string>> expected = {
        {1, ""},
        {2, "当前用户名：zhangsan"},
        {4, "当前用户所在公司：某某科技有限公司"},
        {6, "计算机名：OFFICE-PC"},
        {8, "计算机注册公司：某某科技有限公司"},
        {10, "计算机注册所有者：张三"},
        {12, "计算机注册语言ID号：2052"},
        {14, "计算机注册语言字符：中文(中国)"},
        {15, ""},
        {16, ""},
        {17, "Windows版本：Windows NT或以上"},
        {19, "Windows是否为加强版本：是升级加强版本！"},
        {21, "Windows版本号：5.1"},
        {23, "Windows版本内建号：2600"},
        {25, "Windows版本信息：'Service Pack 2'"},
        {28, "Windows警告音：是打开的"},
        {30, "Windows预设按钮响应：没有打开！"},
        {32, "Windows滚动动画：是打开的"},
        {34, "Windows字体平滑是否打开：是打开的"},
        {36, "系统用户在拖动窗口时，是否拖动整个窗口：是，拖动整个窗口"},
        {39, "NumLock灯：亮"},
        {41, "CapsLock灯：灭"},
        {43, "ScrollLock灯：灭"},
        {46, "屏幕高(象素)：768"},
        {48, "屏幕宽(象素)：1024"},
        {50, "屏幕颜色数(位)：32"},
        {52, "屏幕保护程序等待时间(分钟)：10"},
        {53, ""},
        {54, "屏幕每英寸显示象素(PPi)：96"},  // the 9x-only pair is missing
        {57, "键盘重复延时：中等"},
        {59, "键盘重复律(0－31)：31"},
        {62, "Windows 系统文件夹路径："},
        {64, "Windows安装路径：C:\\WINDOWS"},
        {66, "Windows系统路径：C:\\WINDOWS\\system32"},
        {68, "Windows临时文件目录：C:\\DOCUME~1\\zhangsan\\LOCALS~1\\Temp\\"},
        {70, "Windows开始菜单目录：C:\\Documents and Settings\\zhangsan\\「开始」菜单"},
        {98, "Windows Cookies目录：C:\\Documents and Settings\\zhangsan\\Cookies"},
        {99, ""},
        {100, "Windows 本地设置目录：C:\\Documents and Settings\\zhangsan\\Local Settings"},
    };
    // The pairs are sparse, and each failure names its line number.
    for (const auto& [n, text] : expected) EXPECT_EQ(Line(lines, n), text) << "line " << n;
    // Labels and blanks alternate through the folder block.
    for (size_t n = 63; n < 100; n += 2) EXPECT_EQ(Line(lines, n), "") << "line " << n;
}

TEST_F(UserReportTest, NineXFamilyGivesHundredAndTwoLines) {
    fake.systemInfo.Make9x();
    fake.desktopSettings.state.screenSaverActive = false;
    const auto lines = Report();
    // The two extra lines are the screen saver setting (54) and a blank line (55). They push PPi
    // from 54 to 56 and the last folder line from 100 to 102.
    ASSERT_EQ(lines.size(), 102u);
    EXPECT_EQ(Line(lines, 4), "当前用户所在公司：某某科技有限公司");  // read from the 9x key
    EXPECT_EQ(Line(lines, 17), "Windows版本：Windows 9X");
    EXPECT_EQ(Line(lines, 21), "Windows版本号：4.10");
    EXPECT_EQ(Line(lines, 23), "Windows版本内建号：2222");  // the high word holds the version
    EXPECT_EQ(Line(lines, 25), "Windows版本信息：' A '");
    EXPECT_EQ(Line(lines, 30), "Windows预设按钮响应：没有打开！");  // never on outside NT
    EXPECT_EQ(Line(lines, 54), "屏幕保护程序设置：没有打开！");
    EXPECT_EQ(Line(lines, 55), "");
    EXPECT_EQ(Line(lines, 56), "屏幕每英寸显示象素(PPi)：96");
    EXPECT_EQ(Line(lines, 102),
              "Windows 本地设置目录：C:\\Documents and Settings\\zhangsan\\Local Settings");
}

TEST_F(UserReportTest, NineXWithoutTheExtensionIsNotPlusAndHidesSmoothingAndDragging) {
    fake.systemInfo.Make9x();
    // Turning off the extension flag changes three lines at once: the version kind, the font
    // smoothing line and the window dragging line.
    fake.systemInfo.windowsExtension = false;
    const auto lines = Report();
    EXPECT_EQ(Line(lines, 19), "Windows是否为加强版本：不是升级加强版本！");
    EXPECT_EQ(Line(lines, 34), "Windows字体平滑是否打开：没有打开！");
    EXPECT_EQ(Line(lines, 36), "系统用户在拖动窗口时，是否拖动整个窗口：不，拖动窗口框架！");
}

TEST_F(UserReportTest, OtherPlatformsShowTheirNameAndCountAsNot9x) {
    // Names other than the 9x family are printed as they are, and the report keeps the 100-line
    // layout.
    for (const char* platform : {"Win32s", "(Unknown)"}) {
        fake.systemInfo.version.Platform = platform;
        const auto lines = Report();
        ASSERT_EQ(lines.size(), 100u) << platform;
        EXPECT_EQ(Line(lines, 17), std::string("Windows版本：") + platform);
        EXPECT_EQ(Line(lines, 30), "Windows预设按钮响应：没有打开！");
    }
}

TEST_F(UserReportTest, EmptyServicePackGivesTwoApostrophes) {
    fake.systemInfo.version.csdVersion = "";
    EXPECT_EQ(Line(Report(), 25), "Windows版本信息：''");
}

TEST_F(UserReportTest, KeyboardDelayWords) {
    const std::vector<std::pair<int, std::string>> table = {
        {0, "不延时，最短"}, {1, "中等"}, {2, "中等偏长"}, {3, "最长"}, {7, "最长"}, {-1, "最长"}};
    for (const auto& [delay, word] : table) {
        fake.desktopSettings.state.keyboardDelay = delay;
        EXPECT_EQ(Line(Report(), 57), "键盘重复延时：" + word) << delay;
    }
}

TEST_F(UserReportTest, UnknownsAndAbsentValues) {
    auto& sys = fake.systemInfo;
    // An absent user name or computer name prints (Unknown). An absent company or owner leaves the
    // text after the colon empty.
    sys.userName.reset();
    sys.computerName.reset();
    sys.registeredOwner.reset();
    sys.registeredOrganization.reset();
    sys.shellFolders.erase(os::ShellFolder::Favorites);
    auto lines = Report();
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(Line(lines, 2), "当前用户名：(Unknown)");
    EXPECT_EQ(Line(lines, 4), "当前用户所在公司：");
    EXPECT_EQ(Line(lines, 6), "计算机名：(Unknown)");
    EXPECT_EQ(Line(lines, 8), "计算机注册公司：");
    EXPECT_EQ(Line(lines, 10), "计算机注册所有者：");
    EXPECT_EQ(Line(lines, 76), "Windows收藏夹目录：");
    EXPECT_EQ(Line(lines, 78),
              "Windows历史记录目录：C:\\Documents and Settings\\zhangsan\\Local "
              "Settings\\History");

    // A desktop without any of the folders: the sixteen lines end right after their colon.
    sys.shellFolders.clear();
    // The report is rerun on the same fake after every folder is cleared.
    lines = Report();
    // The even lines from 70 to 100 are the sixteen folder lines: (100 − 70) / 2 + 1 = 16.
    for (size_t n = 70; n <= 100; n += 2)
        EXPECT_TRUE(Line(lines, n).ends_with("目录：")) << Line(lines, n);
}

TEST_F(UserReportTest, LongNamesFollowTheBufferRules) {
    auto& sys = fake.systemInfo;
    sys.userName = std::string(62, 'u');
    EXPECT_EQ(Line(Report(), 2), "当前用户名：" + std::string(62, 'u'));
    // 62 characters plus the terminating zero fill the 63-character buffer. At 63 characters the
    // name no longer fits, and the whole name becomes (Unknown) rather than being cut short.
    sys.userName = std::string(63, 'u');  // does not fit the 63-character buffer with its zero
    EXPECT_EQ(Line(Report(), 2), "当前用户名：(Unknown)");
    // Host names are longer than Windows computer names: a cut one would name no machine.
    for (const std::string& name : std::vector<std::string>{
             "workstation-zhangsan.example.com", "开发部服务器甲乙", std::string(64, 'h')}) {
        // Computer names are printed whole, whether they are long, multibyte, or 64 characters.
        sys.computerName = name;
        EXPECT_EQ(Line(Report(), 6), "计算机名：" + name);
    }
}

TEST_F(UserReportTest, ColourDepthKeepsItsLowByteAndDelayIsTruncatedMinutes) {
    // 256 + 24 = 280. Only the low byte, 24, is printed.
    fake.desktopSettings.state.colorBits = 256 + 24;
    // 119 / 60 truncates to 1 minute rather than rounding to 2.
    fake.desktopSettings.state.screenSaverTimeoutSeconds = 119;
    const auto lines = Report();
    EXPECT_EQ(Line(lines, 50), "屏幕颜色数(位)：24");
    EXPECT_EQ(Line(lines, 52), "屏幕保护程序等待时间(分钟)：1");
}

TEST_F(UserReportTest, ScreenPPiIsTakenOnceAtCreationAndTheRestOncePerReport) {
    widgets::SystemInfo info(fake.systemInfo, fake.desktopSettings);
    // Constructing the object reads the desktop once, and that read fixes PPi at 96.
    EXPECT_EQ(fake.desktopSettings.reads, 1);
    fake.desktopSettings.state.dpi = 120;
    fake.desktopSettings.state.screenWidth = 1280;
    std::vector<std::string> lines;
    WriteUserReport(info, fake.systemInfo, [&lines](const std::string& l) { lines.push_back(l); });
    // The report reads the desktop once more, so the width of 1280 is new. PPi keeps its
    // construction value even though dpi is now 120.
    EXPECT_EQ(fake.desktopSettings.reads, 2);  // one read for all the desktop's lines
    EXPECT_EQ(info.ScreenPPi(), 96);
    EXPECT_EQ(Line(lines, 48), "屏幕宽(象素)：1280");
}

}  // namespace
