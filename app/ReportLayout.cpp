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
};

// A section's lines as its pane displayed them: wrapped at its width, without a final empty
// line. Outside text (variables, window titles) has each line break inside it (CR, LF,
// U+2028, U+2029; an exported shell function always holds one) written as a space, so that
// the file's lines stay CR LF lines; a static report's lines are our own and keep theirs.
std::vector<std::string> Displayed(const report::Section& section) {
    std::vector<std::string> lines;
    for (const report::Fact& fact : section.facts) {
        if (section.cells <= 0) {
            lines.push_back(fact.text);
            continue;
        }
        for (std::string& piece : text::WrapLine(fact.text, section.cells))
            lines.push_back(std::move(piece));
    }
    if (section.cells > 0 && !lines.empty() && lines.back().empty()) lines.pop_back();
    if (section.frame != report::Frame::Static)
        for (std::string& line : lines) line = text::ReplaceInlineBreaks(line, " ");
    return lines;
}

}  // namespace

std::vector<std::string> ReportLines(const report::Report& report) {
    Lines r;
    r.Add({kStars, kStars, kEmpty, "《Tovikriziv2.0检测报告——文字部分》 ", kEmpty, kEmpty, kLab,
           kLabChinese, report.startDate, kEmpty, kStars, kStars, kEmpty, kEmpty, kEmpty, kEmpty});

    bool afterStatic = false;
    for (const report::Section& s : report.sections) {
        switch (s.frame) {
            case report::Frame::Static:
                if (afterStatic) r.Add({kEmpty});
                r.Add({s.title, kStars, kEmpty});
                break;
            case report::Frame::Starred:
                r.Add({kEmpty, kEmpty, kStars, s.title, kStars, kEmpty});
                break;
            case report::Frame::Headed:
                r.Add({kEmpty, s.title, kEmpty});
                break;
        }
        afterStatic = s.frame == report::Frame::Static;
        for (std::string& line : Displayed(s)) {
            r.out.push_back(std::move(line));
            if (s.spaced) r.Add({kEmpty});
        }
    }
    r.Add({kEmpty, kEmpty, kEmpty, kEmpty, kStars, kStars, kEmpty, kLab, kLabChinese,
           report.endDate, kEmpty, kStars, kStars, kEmpty});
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
