#include "platform/ui/IniFile.h"

#include <charconv>

#include "platform/os/Files.h"
#include "platform/text/Gbk.h"
#include "platform/text/Trim.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Exception.h"

namespace ui {

std::optional<int> TryStrToInt(std::string_view text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        first += 2;
        base = 16;
    } else if (text.size() > 1 && text[0] == '$') {
        first += 1;
        base = 16;
    } else if (text.size() > 1 && text[0] == '+') {
        first += 1;  // from_chars takes a minus sign only
    }
    if (first == last) return std::nullopt;
    if (base == 16 && (*first == '-' || *first == '+')) return std::nullopt;
    if (base == 10 && first != text.data() && *first == '-') return std::nullopt;  // "+-1"
    const auto [end, ec] = std::from_chars(first, last, value, base);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

int StrToInt(std::string_view text) {
    if (const auto value = TryStrToInt(text)) return *value;
    throw Exception(Format(kNotAnInteger, text));
}

namespace {

// One line of the file: where it starts, where its text ends (before CR LF or LF) and where
// the next line starts.
struct Line {
    size_t start = 0;
    size_t end = 0;
    size_t next = 0;
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;   // section or key name, trimmed
    std::string_view value;  // key value, trimmed
};

std::string_view Trim(std::string_view s) {
    return text::Trim(s, " \t");  // line ends are split off before
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = Lower(c);
    return out;
}

// Names compare without regard to ASCII case; other bytes compare exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// A UTF-8 byte-order mark before the first line: not part of it, and kept by every write.
size_t BomLength(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
}

std::vector<Line> Parse(std::string_view text) {
    std::vector<Line> lines;
    size_t at = BomLength(text);
    while (at < text.size()) {
        Line line;
        line.start = at;
        // CR LF, a lone LF and a lone CR (as old Mac editors write) each end a line.
        const auto brk = text.find_first_of("\r\n", at);
        line.end = brk == std::string_view::npos ? text.size() : brk;
        line.next = brk == std::string_view::npos          ? text.size()
                    : text.substr(brk).starts_with("\r\n") ? brk + 2
                                                           : brk + 1;
        const std::string_view content = Trim(text.substr(line.start, line.end - line.start));
        if (!content.empty() && content.front() == '[') {
            line.kind = Line::Section;
            line.name = Trim(content.substr(1, content.find(']') - 1));
        } else if (const auto eq = content.find('=');
                   eq != std::string_view::npos && content.front() != ';') {
            line.name = Trim(content.substr(0, eq));
            line.value = Trim(content.substr(eq + 1));
            if (!line.name.empty()) line.kind = Line::Key;
        }
        lines.push_back(line);
        at = line.next;
    }
    return lines;
}

// Index of the first key line of `key` in the first section called `section`; npos when
// missing. `sectionAt` gets the section's header line (npos when the section is missing) and
// `lastKeyAt` the section's last key line (npos when it has none).
struct Found {
    size_t section = std::string::npos;
    size_t key = std::string::npos;
    size_t lastKey = std::string::npos;
};

Found Find(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
    Found found;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.kind == Line::Section) {
            if (found.section != std::string::npos) break;  // the first such section ends here
            if (SameName(line.name, section)) found.section = i;
        } else if (found.section != std::string::npos && line.kind == Line::Key) {
            found.lastKey = i;
            if (found.key == std::string::npos && SameName(line.name, key)) found.key = i;
        }
    }
    return found;
}

// A value enclosed in one pair of double or single quotes without them, as the system's
// profile strings read it (the quotes keep blanks at its ends).
std::string_view WithoutQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The file's own line end: that of its first line (CR LF, LF or CR), else LF.
std::string_view LineEnd(std::string_view text) {
    const auto brk = text.find_first_of("\r\n");
    if (brk == std::string_view::npos || text[brk] == '\n') return "\n";
    return text.substr(brk).starts_with("\r\n") ? "\r\n" : "\r";
}

}  // namespace

namespace ini {

std::optional<std::string> Lookup(std::string_view text, std::string_view section,
                                  std::string_view key) {
    const auto lines = Parse(text);
    const Found found = Find(lines, section, key);
    if (found.key == std::string::npos) return std::nullopt;
    return std::string(lines[found.key].value);
}

std::vector<std::string> KeysOf(std::string_view text, std::string_view section) {
    std::vector<std::string> keys;
    const auto lines = Parse(text);
    const Found found = Find(lines, section, {});
    if (found.section == std::string::npos) return keys;
    for (size_t i = found.section + 1; i < lines.size() && lines[i].kind != Line::Section; ++i) {
        if (lines[i].kind != Line::Key) continue;
        bool seen = false;
        for (const auto& k : keys) seen = seen || SameName(k, lines[i].name);
        if (!seen) keys.emplace_back(lines[i].name);
    }
    return keys;
}

std::string Write(std::string_view text, std::string_view section, std::string_view key,
                  std::string_view value) {
    const auto lines = Parse(text);
    const Found found = Find(lines, section, key);
    const std::string_view eol = LineEnd(text);
    const std::string entry = std::string(key) + "=" + std::string(value);
    std::string out;
    if (found.key != std::string::npos) {
        const Line& line = lines[found.key];
        out.append(text.substr(0, line.start)).append(entry).append(text.substr(line.end));
        return out;
    }
    // Insert after the section's last key (or its header), or append a new section at the end.
    size_t after = found.lastKey != std::string::npos ? found.lastKey : found.section;
    size_t at = after == std::string::npos ? text.size() : lines[after].next;
    out.append(text.substr(0, at));
    // A last line without its line end gets one; a CR there is half of a CR LF one.
    if (out.size() > BomLength(text) && out.back() != '\n') {
        if (out.back() != '\r')
            out.append(eol);
        else if (eol == "\r\n")
            out.append("\n");
    }
    if (found.section == std::string::npos) out.append("[").append(section).append("]").append(eol);
    out.append(entry).append(eol).append(text.substr(at));
    return out;
}

std::string Delete(std::string_view text, std::string_view section, std::string_view key) {
    const auto lines = Parse(text);
    const Found found = Find(lines, section, key);
    if (found.key == std::string::npos) return std::string(text);
    const Line& line = lines[found.key];
    return std::string(text.substr(0, line.start)) + std::string(text.substr(line.next));
}

}  // namespace ini

IniFile::IniFile(os::Files& files, std::string fileName)
    : IniFile(files, text::UserFile{std::move(fileName), {}, {}}) {}

IniFile::IniFile(os::Files& files, const text::UserFile& file)
    : files_(files), fileName_(file.path), shipped_(file.shipped), folder_(file.folder) {
    // A file that is missing or cannot be read reads as empty.
    os::FileRead current = ReadCurrent();
    Load(current.status == os::FileRead::Status::Read ? std::move(current.bytes) : std::string());
}

os::FileRead IniFile::ReadCurrent() const {
    os::FileRead file = files_.ReadWhole(fileName_);
    if (file.status == os::FileRead::Status::Missing && !shipped_.empty())
        return files_.ReadWhole(shipped_);
    return file;
}

void IniFile::Load(std::string text) {
    text_ = std::move(text);
    gbk_ = !text::IsValidUtf8(text_);
    sections_.clear();
    Section* current = nullptr;
    std::map<std::string, bool> seenSections;
    for (const Line& line : Parse(text_)) {
        if (line.kind == Line::Section) {
            // Only the first section of a name counts; later ones are skipped whole.
            const std::string name = Lowered(line.name);
            current = seenSections.emplace(name, true).second ? &sections_[name] : nullptr;
        } else if (line.kind == Line::Key && current) {
            if (current->values.emplace(Lowered(line.name), std::string(line.value)).second)
                current->keys.emplace_back(line.name);
        }
    }
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view def) const {
    const auto s = sections_.find(Lowered(section));
    if (s == sections_.end()) return std::string(def);
    const auto v = s->second.values.find(Lowered(key));
    if (v == s->second.values.end()) return std::string(def);
    const std::string_view raw = WithoutQuotes(v->second);
    const std::string value = gbk_ ? text::gbk::ToUtf8(raw) : std::string(raw);
    return std::string(text::gbk::CutToBytes(value, kIniValueLimit));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
    return TryStrToInt(ReadString(section, key, {})).value_or(def);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

std::vector<std::string> IniFile::ReadSection(std::string_view section) const {
    const auto s = sections_.find(Lowered(section));
    if (s == sections_.end()) return {};
    if (!gbk_) return s->second.keys;
    std::vector<std::string> keys;
    for (const auto& k : s->second.keys) keys.push_back(text::gbk::ToUtf8(k));
    return keys;
}

template <typename Edit>
bool IniFile::Update(Edit edit, bool writeUnchanged) {
    // Never replace a file we could not read: its content would be lost. Nor make the user's
    // copy from a shipped file we could not read.
    const os::FileRead file = ReadCurrent();
    if (file.status == os::FileRead::Status::Failed) return false;
    const std::string& current = file.bytes;  // empty when missing
    const bool gbk = !text::IsValidUtf8(current);
    const auto encode = [gbk](std::string_view s) {
        return gbk ? text::gbk::FromUtf8(s) : std::string(s);
    };
    std::string updated = edit(current, encode);
    // A key to delete that is not there: the file, or its absence, stays as it is. A write
    // writes even a value that is already there, as the system's profile strings do, so a
    // read-only file refuses it all the same.
    if (updated == current && !writeUnchanged) {
        Load(std::move(updated));
        return true;
    }
    // A folder that cannot be made shows as the file's own failure.
    if (!folder_.empty()) files_.MakeFolder(folder_);
    if (!files_.WriteWhole(fileName_, updated).ok) return false;
    Load(std::move(updated));
    return true;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const bool written = Update(
        [&](const std::string& text, const auto& encode) {
            return ini::Write(text, encode(section), encode(key), encode(value));
        },
        true);
    if (!written) throw Exception(Format(kUnableToWrite, fileName_));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    WriteInteger(section, key, value ? 1 : 0);
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
    Update([&](const std::string& text,
               const auto& encode) { return ini::Delete(text, encode(section), encode(key)); },
           false);
}

}  // namespace ui
