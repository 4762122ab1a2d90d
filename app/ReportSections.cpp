#include "app/ReportSections.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace report {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// A labelled line whose value, after the label's colon, is private.
void MarkValue(Fact& fact, std::string_view label, Hidden hidden) {
    if (!StartsWith(fact.text, label)) return;
    fact.hidden = hidden;
    fact.keepBefore = label.size();
}

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// The characters that may not stand right before or after an address: a longer word, number or
// name would hold it.
bool InWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == ':';
}

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the run of `is` characters at `at`.
template <typename Is>
size_t RunAt(std::string_view text, size_t at, Is is) {
    size_t end = at;
    while (end < text.size() && is(text[end])) ++end;
    return end - at;
}

// Where an address that starts at `at` ends, or npos. Each form is read by a single forward
// pass: an address ends where its last run of digits ends, since a longer run would go on into
// the word. (Written out rather than as a regular expression: the library's matcher recurses
// once per character and overflowed the stack on a long environment value.)
size_t Ipv4End(std::string_view text, size_t at) {
    for (int group = 0; group < 4; ++group) {
        if (group > 0) {
            if (at >= text.size() || text[at] != '.') return std::string_view::npos;
            ++at;
        }
        const size_t digits = RunAt(text, at, IsDigit);
        if (digits < 1 || digits > 3) return std::string_view::npos;
        at += digits;
    }
    return at;
}

size_t MacEnd(std::string_view text, size_t at) {
    for (int pair = 0; pair < 6; ++pair) {
        if (pair > 0) {
            if (at >= text.size() || (text[at] != ':' && text[at] != '-'))
                return std::string_view::npos;
            ++at;
        }
        if (at + 2 > text.size() || !IsHex(text[at]) || !IsHex(text[at + 1]))
            return std::string_view::npos;
        at += 2;
    }
    return at;
}

// Up to four hex digits, then two to seven colons each followed by up to four, the last group
// one to eight: IPv6 written out or shortened with "::".
size_t Ipv6End(std::string_view text, size_t at) {
    size_t run = RunAt(text, at, IsHex);
    if (run > 4) return std::string_view::npos;
    at += run;
    int colons = 0;
    while (at < text.size() && text[at] == ':') {
        ++colons;
        ++at;
        run = RunAt(text, at, IsHex);
        at += run;
        const bool last = at >= text.size() || text[at] != ':';
        if (run > (last ? 8u : 4u)) return std::string_view::npos;
        if (last) return colons >= 2 && colons <= 7 && run >= 1 ? at : std::string_view::npos;
    }
    return std::string_view::npos;
}

// A value that holds a network address: an IPv4 or IPv6 address or a MAC address among its
// words, or a URL with a password in it.
bool HoldsAddress(std::string_view value) {
    for (size_t at = 0; at < value.size(); ++at) {
        if (at > 0 && InWord(value[at - 1])) continue;
        for (const size_t end : {Ipv4End(value, at), MacEnd(value, at), Ipv6End(value, at)})
            if (end != std::string_view::npos && (end == value.size() || !InWord(value[end])))
                return true;
    }
    return false;
}

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// "scheme://user:password@": a scheme (a letter, then letters, digits, "+", "-" or "."), then a
// user without "/", "@", ":" or blanks, a colon, and a password without "/", "@" or blanks.
bool HoldsPassword(std::string_view value) {
    const auto isScheme = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    };
    for (size_t mark = value.find("://"); mark != std::string_view::npos;
         mark = value.find("://", mark + 1)) {
        size_t first = mark;
        while (first > 0 && isScheme(value[first - 1])) --first;
        const std::string_view scheme = value.substr(first, mark - first);
        if (std::none_of(scheme.begin(), scheme.end(),
                         [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            continue;
        size_t at = mark + 3;
        while (at < value.size() && value[at] != '/' && value[at] != '@' && value[at] != ':' &&
               !IsSpace(value[at]))
            ++at;
        if (at >= value.size() || value[at] != ':') continue;
        ++at;
        while (at < value.size() && value[at] != '/' && value[at] != '@' && !IsSpace(value[at]))
            ++at;
        if (at < value.size() && value[at] == '@') return true;
    }
    return false;
}

}  // namespace

bool NamesASecret(const std::string& name) {
    static constexpr std::array<std::string_view, 8> kWords = {
        "TOKEN", "SECRET", "PASSWORD", "PASSWD", "KEY", "CREDENTIAL", "AUTH", "COOKIE"};
    const std::string upper = Upper(name);
    return std::any_of(kWords.begin(), kWords.end(), [&](std::string_view word) {
        return upper.find(word) != std::string::npos;
    });
}

Section StaticSection(const std::string& key, const std::string& title,
                      const std::vector<std::string>& lines, int cells) {
    Section section{key, title, Frame::Static, false, cells, {}, FactsOf(lines)};
    section.labelled = true;
    for (Fact& fact : section.facts) {
        MarkValue(fact, "当前用户名：", Hidden::UserName);
        MarkValue(fact, "计算机注册所有者：", Hidden::UserName);
        MarkValue(fact, "计算机名：", Hidden::HostName);
        MarkValue(fact, "磁盘序列号：", Hidden::VolumeSerial);
    }
    return section;
}

Section HardwareSection(const std::string& key, const std::string& title,
                        const std::vector<hardware::HardwareLine>& lines) {
    Section section;
    section.key = key;
    section.title = title + "检测信息：";
    section.frame = Frame::Starred;
    section.labelled = true;
    for (const hardware::HardwareLine& line : lines) {
        Fact& fact = section.facts.emplace_back(Fact{hardware::PaneLine(line)});
        if (line.identifying && !line.value.empty()) {
            fact.hidden = Hidden::Serial;
            fact.keepBefore = fact.text.size() - line.value.size();
        }
    }
    return section;
}

Section ProcessSection(const std::vector<std::string>& items) {
    Section section{"processes", "当前进程检测信息：",          Frame::Starred, false,
                    0,           {"PID", "窗口标题", "窗口类"}, FactsOf(items)};
    // "PID<TAB>title<TAB>class": the title is private.
    for (Fact& fact : section.facts) {
        const size_t first = fact.text.find('\t');
        const size_t last = fact.text.rfind('\t');
        if (first == std::string::npos || last == first) continue;
        fact.hidden = Hidden::WindowTitle;
        fact.keepBefore = first + 1;
        fact.keepAfter = fact.text.size() - last;
    }
    return section;
}

Section ClassSection(const std::vector<std::string>& lines, int cells) {
    Section section{"classes", "当前类检测信息：", Frame::Starred, false, cells,
                    {},        FactsOf(lines)};
    // A top-level window's line is its class, then " (title)" when it has a title; the lines
    // of its descendants start with an indent and hold no title.
    for (Fact& fact : section.facts) {
        const std::string& text = fact.text;
        if (text.empty() || text[0] == '\t' || StartsWith(text, "\xEF\xB9\x8C")) continue;
        const size_t open = text.find(" (");
        if (open == std::string::npos || text.back() != ')') continue;
        fact.hidden = Hidden::WindowTitle;
        fact.keepBefore = open + 2;
        fact.keepAfter = 1;
    }
    return section;
}

Section MemorySection(const std::string& physical, const std::string& pageFile,
                      const std::string& virtualMemory) {
    return {"memory",
            "当前动态资源检测信息：",
            Frame::Starred,
            true,
            0,
            {},
            FactsOf({physical, pageFile, virtualMemory}),
            /*partsPerLine=*/true};
}

Section EnvironmentSection(const std::vector<std::string>& lines, int cells) {
    Section section{"environment", "系统环境变量：", Frame::Headed, false, cells, {},
                    FactsOf(lines)};
    for (Fact& fact : section.facts) {
        const size_t equals = fact.text.find('=', 1);
        if (equals == std::string::npos) continue;
        const std::string value = fact.text.substr(equals + 1);
        if (NamesASecret(fact.text.substr(0, equals)) || HoldsPassword(value))
            fact.hidden = Hidden::SecretValue;
        else if (HoldsAddress(value))
            fact.hidden = Hidden::Address;
        fact.keepBefore = equals + 1;
    }
    return section;
}

Section WithoutDisplay(Section section) {
    section.facts = FactsOf({kNoDisplayLine});
    section.columns.clear();
    return section;
}

std::vector<std::string> UserLinesWithoutDesktop(const std::vector<std::string>& lines) {
    const auto first = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return StartsWith(line, "Windows警告音：");
    });
    const auto last = std::find_if(first, lines.end(), [](const std::string& line) {
        return StartsWith(line, "键盘重复律(0－31)：");
    });
    if (first == lines.end() || last == lines.end()) return lines;
    std::vector<std::string> out(lines.begin(), first);
    out.push_back(std::string("桌面设置：") + kNoDisplayLine);
    out.insert(out.end(), last + 1, lines.end());
    return out;
}

}  // namespace report
