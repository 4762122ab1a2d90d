#include "scan/static/DatePicture.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// A picture or format cut into fields (a run of one code letter, or Qt's AP) and literal text.
struct Piece {
    bool field = false;
    std::string text;     // the field's code letters, or the literal text itself
    bool quoted = false;  // literal text that stood between apostrophes
};

void AddText(std::vector<Piece>& pieces, std::string_view text, bool quoted) {
    if (!pieces.empty() && !pieces.back().field && pieces.back().quoted == quoted)
        pieces.back().text += text;
    else
        pieces.push_back({false, std::string(text), quoted});
}

// How a syntax reads "''" outside quoted text.
enum class Apostrophes {
    QtPair,          // Qt: one apostrophe
    WindowsOpening,  // Windows: an apostrophe always opens quoted text, so "''" is empty
};

// Reads from the apostrophe at `i`: the text up to the closing apostrophe (or the end), where
// "''" stands for one apostrophe; in Qt's syntax a "''" right away is one bare apostrophe.
void ReadQuoted(std::string_view s, size_t& i, std::vector<Piece>& pieces, Apostrophes syntax) {
    ++i;
    if (syntax == Apostrophes::QtPair && i < s.size() && s[i] == '\'') {
        ++i;
        AddText(pieces, "'", false);
        return;
    }
    std::string text;
    while (i < s.size()) {
        if (s[i] == '\'') {
            if (i + 1 < s.size() && s[i + 1] == '\'') {
                text += '\'';
                i += 2;
                continue;
            }
            ++i;
            break;
        }
        text += s[i++];
    }
    AddText(pieces, text, true);
}

size_t RunLength(std::string_view s, size_t i) {
    size_t n = 1;
    while (i + n < s.size() && s[i + n] == s[i]) ++n;
    return n;
}

// Qt's reading of a format: how many letters of a run form one field (0: a literal letter).
size_t QtFieldLength(std::string_view f, size_t i) {
    const size_t run = RunLength(f, i);
    switch (f[i]) {
        case 'd':
        case 'M':
            return std::min<size_t>(run, 4);
        case 'h':
        case 'H':
        case 'm':
        case 's':
            return std::min<size_t>(run, 2);
        case 'y':
            return run >= 4 ? 4 : run >= 2 ? 2 : 0;
        case 'z':
            return run >= 3 ? 3 : 1;
        case 't':
            return 1;
        case 'a':
        case 'A':
            return i + 1 < f.size() && (f[i + 1] == 'p' || f[i + 1] == 'P') ? 2 : 1;
        default:
            return 0;
    }
}

std::vector<Piece> QtPieces(std::string_view f) {
    std::vector<Piece> pieces;
    size_t i = 0;
    while (i < f.size()) {
        if (f[i] == '\'') {
            ReadQuoted(f, i, pieces, Apostrophes::QtPair);
            continue;
        }
        const size_t length = QtFieldLength(f, i);
        if (length == 0) {
            AddText(pieces, f.substr(i, 1), false);
            ++i;
            continue;
        }
        pieces.push_back({true, std::string(f.substr(i, length))});
        i += length;
    }
    return pieces;
}

constexpr std::string_view kWindowsCodes = "dMyghHmst";

std::vector<Piece> WindowsPieces(std::string_view p) {
    std::vector<Piece> pieces;
    size_t i = 0;
    while (i < p.size()) {
        if (p[i] == '\'') {
            ReadQuoted(p, i, pieces, Apostrophes::WindowsOpening);
            continue;
        }
        if (kWindowsCodes.find(p[i]) == std::string_view::npos) {
            AddText(pieces, p.substr(i, 1), false);
            ++i;
            continue;
        }
        const size_t length = RunLength(p, i);
        pieces.push_back({true, std::string(p.substr(i, length))});
        i += length;
    }
    return pieces;
}

std::string Quoted(std::string_view text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// Bare text in a picture: an apostrophe quoted (''''), letters Windows reads as codes quoted.
void AppendBare(std::string& picture, std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\'') {
            picture += "''''";
            ++i;
        } else if (kWindowsCodes.find(text[i]) == std::string_view::npos) {
            picture += text[i++];
        } else {
            const size_t end = std::min(text.find_first_not_of(kWindowsCodes, i), text.size());
            picture += Quoted(text.substr(i, end - i));
            i = end;
        }
    }
}

// One UTF-8 character at the start of `s`: its code point and length (an invalid byte stands
// for itself, one byte long).
std::pair<char32_t, size_t> Decode(std::string_view s) {
    const auto b = static_cast<unsigned char>(s[0]);
    const size_t length = b < 0x80         ? 1
                          : (b >> 5) == 6  ? 2
                          : (b >> 4) == 14 ? 3
                          : (b >> 3) == 30 ? 4
                                           : 1;
    if (length == 1 || length > s.size()) return {b, 1};
    char32_t cp = b & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[k]);
        if ((c >> 6) != 2) return {b, 1};
        cp = (cp << 6) | (c & 0x3F);
    }
    return {cp, length};
}

enum class CharKind { LetterOrDigit, Mark, Invisible };

// Characters beyond ASCII that are spaces or punctuation, or invisible direction and format
// marks; every other one counts as a letter (Chinese characters such as 年 among them).
struct CharRange {
    char32_t from, to;
    CharKind kind;
};
constexpr CharRange kCharRanges[] = {
    {0x00A0, 0x00BF, CharKind::Mark},      {0x00D7, 0x00D7, CharKind::Mark},
    {0x00F7, 0x00F7, CharKind::Mark},      {0x060C, 0x060D, CharKind::Mark},
    {0x061C, 0x061C, CharKind::Invisible}, {0x066B, 0x066C, CharKind::Mark},
    {0x2000, 0x200A, CharKind::Mark},      {0x200B, 0x200F, CharKind::Invisible},
    {0x2010, 0x2029, CharKind::Mark},      {0x202A, 0x202E, CharKind::Invisible},
    {0x202F, 0x205F, CharKind::Mark},      {0x2060, 0x206F, CharKind::Invisible},
    {0x3000, 0x3003, CharKind::Mark},      {0x3008, 0x3011, CharKind::Mark},
    {0x3014, 0x301F, CharKind::Mark},      {0x30FB, 0x30FB, CharKind::Mark},
    {0xFE10, 0xFE19, CharKind::Mark},      {0xFE30, 0xFE6F, CharKind::Mark},
    {0xFEFF, 0xFEFF, CharKind::Invisible}, {0xFF01, 0xFF0F, CharKind::Mark},
    {0xFF1A, 0xFF20, CharKind::Mark},      {0xFF3B, 0xFF40, CharKind::Mark},
    {0xFF5B, 0xFF65, CharKind::Mark},
};

CharKind Classify(char32_t c) {
    if (c < 0x80) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return alnum ? CharKind::LetterOrDigit : CharKind::Mark;
    }
    for (const CharRange& r : kCharRanges)
        if (c >= r.from && c <= r.to) return r.kind;
    return CharKind::LetterOrDigit;
}

bool HasLetterOrDigit(std::string_view text) {
    while (!text.empty()) {
        const auto [c, length] = Decode(text);
        if (Classify(c) == CharKind::LetterOrDigit) return true;
        text.remove_prefix(length);
    }
    return false;
}

// Spaces that set a field apart: space, no-break space, narrow no-break space.
constexpr std::string_view kSpaces[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};
constexpr std::pair<std::string_view, std::string_view> kBrackets[] = {
    {"(", ")"}, {"[", "]"}, {"\xEF\xBC\x88", "\xEF\xBC\x89"}};  // and full-width ( )

void TrimSpacesRight(std::string& s) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view space : kSpaces)
            if (s.ends_with(space)) {
                s.resize(s.size() - space.size());
                trimmed = true;
            }
    }
}

void TrimSpacesLeft(std::string& s) {
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view space : kSpaces)
            if (s.starts_with(space)) {
                s.erase(0, space.size());
                trimmed = true;
            }
    }
}

// Leaves out the field at `i` with the spaces before it (or after it, when it comes first)
// and a bracket pair right around it.
void DropField(std::vector<Piece>& pieces, size_t i) {
    Piece* before = i > 0 && !pieces[i - 1].field ? &pieces[i - 1] : nullptr;
    Piece* after = i + 1 < pieces.size() && !pieces[i + 1].field ? &pieces[i + 1] : nullptr;
    if (before && after) {
        std::string open = before->text, close = after->text;
        TrimSpacesRight(open);
        TrimSpacesLeft(close);
        for (const auto& [o, c] : kBrackets)
            if (open.ends_with(o) && close.starts_with(c)) {
                before->text = open.substr(0, open.size() - o.size());
                after->text = close.substr(c.size());
                break;
            }
    }
    const bool fieldBefore = std::any_of(pieces.begin(), pieces.begin() + static_cast<long>(i),
                                         [](const Piece& p) { return p.field; });
    // The text joining it to the rest goes when it is only spaces and marks ("HH:mm:ss t",
    // "ss.zzz"); text with letters loses its spaces only ("ss秒 t").
    if (Piece* joint = fieldBefore ? before : after) {
        if (!HasLetterOrDigit(joint->text))
            joint->text.clear();
        else if (fieldBefore)
            TrimSpacesRight(joint->text);
        else
            TrimSpacesLeft(joint->text);
    }
    pieces.erase(pieces.begin() + static_cast<long>(i));
}

std::string Digits(int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

template <size_t N>
const std::string& Name(const std::array<std::string, N>& names, int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(N) ? names[static_cast<size_t>(index)] : none;
}

std::string Field(std::string_view code, const os::BrokenDownTime& t, const PictureNames& names) {
    const int n = static_cast<int>(code.size());
    const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    switch (code[0]) {
        case 'd':
            return n <= 2 ? Digits(t.day, n)
                          : Name(n == 3 ? names.abbreviatedDays : names.days, t.weekday);
        case 'M':
            return n <= 2 ? Digits(t.month, n)
                          : Name(n == 3 ? names.abbreviatedMonths : names.months, t.month - 1);
        case 'y':
            return n == 1   ? Digits(t.year % 10, 1)
                   : n == 2 ? Digits(t.year % 100, 2)
                            : Digits(t.year, 4);
        case 'h':
            return Digits(hour12, std::min(n, 2));
        case 'H':
            return Digits(t.hour, std::min(n, 2));
        case 'm':
            return Digits(t.minute, std::min(n, 2));
        case 's':
            return Digits(t.second, std::min(n, 2));
        case 't': {
            const std::string& designator = t.hour < 12 ? names.am : names.pm;
            return n >= 2 || designator.empty() ? designator
                                                : designator.substr(0, Decode(designator).second);
        }
        default:  // g: the era
            return {};
    }
}

}  // namespace

std::string PictureFromQtFormat(std::string_view qtFormat) {
    std::vector<Piece> pieces = QtPieces(qtFormat);
    const bool twelveHour = std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) {
        return p.field && (p.text[0] == 'a' || p.text[0] == 'A');
    });
    for (size_t i = 0; i < pieces.size();) {
        if (pieces[i].field && (pieces[i].text[0] == 't' || pieces[i].text[0] == 'z'))
            DropField(pieces, i);
        else
            ++i;
    }
    std::string picture;
    for (const Piece& p : pieces) {
        if (p.field) {
            const char code = p.text[0];
            if (code == 'a' || code == 'A')
                picture += "tt";
            else if (code == 'h' && !twelveHour)
                picture += std::string(p.text.size(), 'H');
            else
                picture += p.text;
        } else if (p.quoted) {
            if (!p.text.empty()) picture += Quoted(p.text);
        } else {
            AppendBare(picture, p.text);
        }
    }
    return picture;
}

std::string FirstSeparator(std::string_view picture, std::string_view fallback) {
    const std::vector<Piece> pieces = WindowsPieces(picture);
    bool fieldBefore = false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].field) {
            fieldBefore = true;
            continue;
        }
        const bool fieldAfter = std::any_of(pieces.begin() + static_cast<long>(i), pieces.end(),
                                            [](const Piece& p) { return p.field; });
        if (!fieldBefore || !fieldAfter) continue;
        std::string_view text = pieces[i].text;
        while (!text.empty()) {
            const auto [c, length] = Decode(text);
            if (Classify(c) == CharKind::Mark) return std::string(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return std::string(fallback);
}

std::string FormatPicture(std::string_view picture, const os::BrokenDownTime& time,
                          const PictureNames& names) {
    std::string out;
    for (const Piece& p : WindowsPieces(picture))
        out += p.field ? Field(p.text, time, names) : p.text;
    return out;
}
