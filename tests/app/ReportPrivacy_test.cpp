// What --private hides: every marked fact's private part and every other mention of the user,
// the machine and the home folder, in every form, each replaced by a marker saying what.

#include "app/ReportPrivacy.h"

#include <gtest/gtest.h>

#include "app/ReportFormats.h"
#include "app/ReportSections.h"

namespace {

using report::Hidden;
using report::HiddenMarker;

const report::PrivateNames kNames{"zhangsan", "zs-laptop", "/home/zhangsan"};

report::Report PrivateReport() {
    return {
        "2026-12-14 21:00:00",
        "2026-12-14 21:00:01",
        false,
        {report::StaticSection("drives", "硬盘检测信息：",
                               {"C:\\盘", "磁盘盘标：DATA", "磁盘序列号：1A2B3C4D"}, 0),
         report::StaticSection(
             "user", "用户检测信息：",
             {"当前用户名：zhangsan", "计算机名：zs-laptop", "计算机注册所有者：Zhang San",
              "Windows桌面目录：/home/zhangsan/桌面", "Windows临时文件目录：/tmp/"},
             0),
         report::ProcessSection({"311\t聊天 — 与 李四\tChatClass", "12\t\tTApplication"}),
         report::ClassSection({"", "XTerm (zhangsan@zs-laptop: ~)",
                               "\xEF\xB9\x8C\tScrollbar (not a title)", "", "Untitled"},
                              40),
         report::EnvironmentSection(
             {"TEST_API_TOKEN=tok-0123456789", "github_auth=ghp-secret", "MY_PASSWD=hunter2",
              "http_proxy=http://bob:s3cret@proxy.example:3128/",
              "SSH_CONNECTION=192.168.1.20 51000 10.0.0.5 22",
              "SSH_CLIENT=fe80::1c2:3dff:fe4e:5f60 51000 22", "LAN_MAC=00:1a:2b:3c:4d:5e",
              "LOGNAME=zhangsan", "HOME=/home/zhangsan", "OLDPWD=/home/zhangsanna/x",
              "USERNAME_HINT=zhangsan2", "PATH=/usr/bin:/bin", "LANG=zh_CN.UTF-8", "VERSION=1.2.3"},
             20),
         report::HardwareSection("machine", "整机信息",
                                 {{"主板制造商", "ASUSTeK"},
                                  {"主板序列号", "MB-SN-0042", /*identifying=*/true},
                                  {"系统UUID", "需要管理员权限", /*identifying=*/true}})}};
}

constexpr const char* kPrivateValues[] = {
    "zhangsan@",        "zs-laptop",       "1A2B3C4D",  "李四",
    "tok-0123456789",   "ghp-secret",      "hunter2",   "s3cret",
    "192.168.1.20",     "10.0.0.5",        "fe80::1c2", "00:1a:2b",
    "LOGNAME=zhangsan", "/home/zhangsan/", "Zhang San", "MB-SN-0042",
};

TEST(ReportPrivacy, NoPrivateValueIsLeftInAnyForm) {
    const report::Report hidden = report::WithoutPrivateFacts(PrivateReport(), kNames);
    for (const report::Format format :
         {report::Format::Text, report::Format::Gbk, report::Format::Html, report::Format::Json}) {
        const std::string bytes = report::ReportBytes(hidden, format);
        for (const char* value : kPrivateValues)
            EXPECT_EQ(bytes.find(value), std::string::npos)
                << value << " in form " << static_cast<int>(format);
    }
    EXPECT_TRUE(hidden.privateHidden);
}

// Each hidden part leaves its label and the other columns, and says what it hid.
TEST(ReportPrivacy, EachHiddenPartKeepsItsLabelAndSaysWhatWasHidden) {
    const report::Report hidden = report::WithoutPrivateFacts(PrivateReport(), kNames);
    std::vector<std::string> lines;
    for (const report::Section& section : hidden.sections)
        for (const report::Fact& fact : section.facts) lines.push_back(fact.text);
    const std::string expected[] = {
        "磁盘盘标：DATA",
        "磁盘序列号：" + HiddenMarker(Hidden::VolumeSerial),
        "当前用户名：" + HiddenMarker(Hidden::UserName),
        "计算机名：" + HiddenMarker(Hidden::HostName),
        "计算机注册所有者：" + HiddenMarker(Hidden::UserName),
        "Windows桌面目录：" + HiddenMarker(Hidden::UserFolder) + "/桌面",
        "Windows临时文件目录：/tmp/",
        "311\t" + HiddenMarker(Hidden::WindowTitle) + "\tChatClass",
        "12\t" + HiddenMarker(Hidden::WindowTitle) + "\tTApplication",
        "XTerm (" + HiddenMarker(Hidden::WindowTitle) + ")",
        "\xEF\xB9\x8C\tScrollbar (not a title)",
        "Untitled",
        "TEST_API_TOKEN=" + HiddenMarker(Hidden::SecretValue),
        "github_auth=" + HiddenMarker(Hidden::SecretValue),
        "MY_PASSWD=" + HiddenMarker(Hidden::SecretValue),
        "http_proxy=" + HiddenMarker(Hidden::SecretValue),
        "SSH_CONNECTION=" + HiddenMarker(Hidden::Address),
        "SSH_CLIENT=" + HiddenMarker(Hidden::Address),
        "LAN_MAC=" + HiddenMarker(Hidden::Address),
        "LOGNAME=" + HiddenMarker(Hidden::UserName),
        "HOME=" + HiddenMarker(Hidden::UserFolder),
        // Longer names that merely start with the user's are other names.
        "OLDPWD=/home/zhangsanna/x",
        "USERNAME_HINT=zhangsan2",
        "PATH=/usr/bin:/bin",
        "LANG=zh_CN.UTF-8",
        "VERSION=1.2.3",
        "主板制造商：ASUSTeK",
        "主板序列号：" + HiddenMarker(Hidden::Serial),
    };
    for (const std::string& line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_EQ(HiddenMarker(Hidden::UserName), "〔已隐去：用户名〕");
}

// A marker's colon is not taken for a label's: the forms that split labels keep it whole.
TEST(ReportPrivacy, MarkersStayWholeInTheFormsThatSplitLabels) {
    const report::Report hidden = report::WithoutPrivateFacts(PrivateReport(), kNames);
    const std::string html = report::ReportBytes(hidden, report::Format::Html);
    EXPECT_EQ(html.find("〔已隐去：</th>"), std::string::npos);
    EXPECT_NE(html.find("<td colspan=\"2\">HOME=" + HiddenMarker(Hidden::UserFolder) + "</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<th>计算机名：</th><td>" + HiddenMarker(Hidden::HostName) + "</td>"),
              std::string::npos);
    const std::string json = report::ReportBytes(hidden, report::Format::Json);
    EXPECT_EQ(json.find("\"label\": \"XTerm"), std::string::npos);
    EXPECT_EQ(json.find("\"label\": \"HOME="), std::string::npos);
}

TEST(ReportPrivacy, WithoutTheOptionEveryFactStaysAsTheScannerWroteIt) {
    const report::Report r = PrivateReport();
    // The JSON form: its lines are not wrapped.
    const std::string text = report::ReportBytes(r, report::Format::Json);
    for (const char* value : {"1A2B3C4D", "tok-0123456789", "李四", "192.168.1.20"})
        EXPECT_NE(text.find(value), std::string::npos) << value;
    EXPECT_EQ(text.find("〔已隐去"), std::string::npos);
}

TEST(ReportPrivacy, SecretNamesAreFoundInAnyCase) {
    for (const char* name : {"API_TOKEN", "aws_secret_access_key", "Password", "DB_PASSWD",
                             "SSH_AUTH_SOCK", "GIT_CREDENTIAL_HELPER", "SESSION_COOKIE", "KEYRING"})
        EXPECT_TRUE(report::NamesASecret(name)) << name;
    for (const char* name : {"PATH", "HOME", "LANG", "DISPLAY", "XDG_SESSION_TYPE"})
        EXPECT_FALSE(report::NamesASecret(name)) << name;
}

TEST(ReportSections, WithoutADisplayTheDesktopSettingsAreOneLineAndTheRestStays) {
    const std::vector<std::string> lines = {
        "当前用户名：zs",        "", "Windows警告音：是打开的", "", "NumLock灯：亮", "",
        "键盘重复律(0－31)：31", "", "Windows安装路径：/usr",
    };
    const std::vector<std::string> expected = {
        "当前用户名：zs",        "", std::string("桌面设置：") + report::kNoDisplayLine, "",
        "Windows安装路径：/usr",
    };
    EXPECT_EQ(report::UserLinesWithoutDesktop(lines), expected);
    const report::Section none = report::WithoutDisplay(report::ProcessSection({"1\tt\tc"}));
    ASSERT_EQ(none.facts.size(), 1u);
    EXPECT_EQ(none.facts[0].text, report::kNoDisplayLine);
    EXPECT_TRUE(none.columns.empty());
    EXPECT_EQ(none.title, "当前进程检测信息：");
}

}  // namespace

// Values of any length are judged, as a start-up report may meet them in the environment; the
// judging once recursed per character and overflowed the stack.
TEST(ReportSections, LongEnvironmentValuesAreJudgedWhole) {
    const std::string filler(1 << 20, 'x');
    const report::Section section = report::EnvironmentSection(
        {"PLAIN=" + filler, "FAR_ADDRESS=" + filler + " 10.0.0.7",
         "FAR_URL=" + filler + " https://bob:pw@host/", "COLONS=" + std::string(1 << 20, ':'),
         "DIGITS=" + std::string(1 << 20, '1') + ".2.3.4"},
        0);
    ASSERT_EQ(section.facts.size(), 5u);
    EXPECT_EQ(section.facts[0].hidden, report::Hidden::None);
    EXPECT_EQ(section.facts[1].hidden, report::Hidden::Address);
    EXPECT_EQ(section.facts[2].hidden, report::Hidden::SecretValue);
    EXPECT_EQ(section.facts[3].hidden, report::Hidden::None);
    EXPECT_EQ(section.facts[4].hidden, report::Hidden::None);  // no group of more than 3 digits
}

// The address forms, at the edges of what counts as one.
TEST(ReportSections, AddressesAmongTheWordsOfAValue) {
    const std::pair<const char*, bool> cases[] = {
        {"192.168.1.20", true},
        {"x 10.0.0.5 22", true},
        {"1.2.3", false},
        {"1.2.3.4.5", false},
        {"v1.2.3.4", false},
        {"1234.1.1.1", false},
        {"00:1a:2b:3c:4d:5e", true},
        {"00-1A-2B-3C-4D-5E", true},
        {"fe80::1c2:3dff:fe4e:5f60", true},
        {"::1", true},
        {"PATH=/usr/bin:/bin", false},
        {"version 1.2.3.4b", false},
    };
    for (const auto& [value, address] : cases) {
        const report::Section section = report::EnvironmentSection({std::string("V=") + value}, 0);
        EXPECT_EQ(section.facts[0].hidden == report::Hidden::Address, address) << value;
    }
}
