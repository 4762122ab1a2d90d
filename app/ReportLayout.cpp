#include "app/ReportLayout.h"

#include "platform/text/Gbk.h"
#include "platform/text/WrapText.h"

namespace {

const std::string kStars(68, '*');
const std::string kEmpty;
constexpr const char* kLab = "Orrel Software Laboratory";
constexpr const char* kLabChinese = "Orrel软件实验室·Yeskel";

struct Lines {
    std::vector<std::string> out;
    void Add(std::initializer_list<std::string> lines) { out.insert(out.end(), lines); }
    void Add(const std::vector<std::string>& block) {
        out.insert(out.end(), block.begin(), block.end());
    }
};

// Lines of outside text (variables, window titles) with each line break inside them (CR, LF,
// U+2028, U+2029; an exported shell function always holds one) written as a space, so that
// the file's lines stay CR LF lines.
std::vector<std::string> Spaced(std::vector<std::string> lines) {
    for (std::string& line : lines) line = text::ReplaceInlineBreaks(line, " ");
    return lines;
}

}  // namespace

std::vector<std::string> ReportLines(const ReportBlocks& b) {
    Lines r;
    r.Add({kStars, kStars, kEmpty, "《Tovikriziv2.0检测报告——文字部分》 ", kEmpty, kEmpty, kLab,
           kLabChinese, b.startDate, kEmpty, kStars, kStars, kEmpty, kEmpty, kEmpty, kEmpty});

    struct Section {
        const char* heading;
        const std::vector<std::string>& block;
    };
    const Section statics[] = {
        {"CPU检测信息：", b.processor},      {"硬盘检测信息：", b.drives},
        {"打印机检测信息：", b.printers},    {"用户检测信息：", b.user},
        {"用户系统字体检测信息：", b.fonts}, {"时区检测信息：", b.timeAndLocale}};
    bool first = true;
    for (const Section& s : statics) {
        if (!first) r.Add({kEmpty});
        first = false;
        r.Add({s.heading, kStars, kEmpty});
        r.Add(s.block);
    }

    r.Add({kEmpty, kEmpty, kStars, "当前进程检测信息：", kStars, kEmpty});
    r.Add(Spaced(b.processes));
    r.Add({kEmpty, kEmpty, kStars, "当前类检测信息：", kStars, kEmpty});
    r.Add(Spaced(b.classes));
    r.Add({kEmpty, kEmpty, kStars, "当前动态资源检测信息：", kStars, kEmpty});
    r.Add({b.physicalMemory, kEmpty, b.pageFile, kEmpty, b.virtualMemory, kEmpty});

    r.Add({kEmpty, "系统环境变量：", kEmpty});
    r.Add(Spaced(b.environment));
    for (const ReportBlocks::Page& page : b.morePages) {
        r.Add({kEmpty, kEmpty, kStars, page.title + "检测信息：", kStars, kEmpty});
        r.Add(Spaced(page.lines));
    }
    r.Add({kEmpty, kEmpty, kEmpty, kEmpty, kStars, kStars, kEmpty, kLab, kLabChinese, b.endDate,
           kEmpty, kStars, kStars, kEmpty});
    return std::move(r.out);
}

std::string ReportDateText(const LocaleItems& regional, const os::BrokenDownTime& time) {
    // Pictures that could not be read are written as the system's defaults would be.
    const auto picture = [](const std::string& item, const char* fallback) {
        return item == kUnreadItem ? std::string(fallback) : item;
    };
    std::string text = FormatPicture(picture(regional.shortDate, "yyyy-M-d"), time, regional.names);
    if (time.hour != 0 || time.minute != 0 || time.second != 0) {
        // Appended piece by piece: GCC 12 at -O3 takes `" " + string` for an overflow.
        text += ' ';
        text += FormatPicture(picture(regional.timeFormat, "H:mm:ss"), time, regional.names);
    }
    return text;
}

std::string ReportFileBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += text::gbk::FromUtf8(line);
        bytes += "\r\n";
    }
    return bytes;
}
