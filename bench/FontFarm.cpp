// Makes a folder of many font families for the font benchmarks: copies of one TrueType or
// OpenType file, each with a naming table of its own, so fontconfig sees each copy as a family
// of its own. Every tenth family also has a Simplified Chinese name.
//
// Usage: font_farm TEMPLATE.ttf|otf FOLDER COUNT

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Get32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 |
           std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}
std::uint16_t Get16(const Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]);
}
void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}
void Add16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    b.push_back(static_cast<std::uint8_t>(v));
}
std::uint32_t Checksum(const Bytes& b, std::size_t from, std::size_t length) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < length; i += 4) {
        std::uint32_t word = 0;
        for (std::size_t j = 0; j < 4; ++j)
            word = word << 8 | (i + j < length ? b[from + i + j] : 0);
        sum += word;
    }
    return sum;
}

// UTF-16BE of a UTF-8 text (characters of the basic plane).
Bytes Utf16(const std::string& text) {
    Bytes out;
    for (std::size_t i = 0; i < text.size();) {
        unsigned c = static_cast<unsigned char>(text[i]);
        int more = c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        c &= more == 2 ? 0x0F : more == 1 ? 0x1F : 0x7F;
        for (++i; more-- > 0 && i < text.size(); ++i)
            c = c << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
        Add16(out, c);
    }
    return out;
}

// A naming table (format 0) with the family, style, full and PostScript names for Windows
// English, and the family and full names in Simplified Chinese when `chinese` is given.
Bytes NameTable(const std::string& family, const std::string& chinese) {
    struct Record {
        unsigned language, id;
        Bytes text;
    };
    std::string postscript;
    for (char c : family)
        if (c != ' ') postscript += c;
    std::vector<Record> records = {{0x0409, 1, Utf16(family)},
                                   {0x0409, 2, Utf16("Regular")},
                                   {0x0409, 4, Utf16(family)},
                                   {0x0409, 6, Utf16(postscript)}};
    if (!chinese.empty()) {
        records.push_back({0x0804, 1, Utf16(chinese)});
        records.push_back({0x0804, 4, Utf16(chinese)});
    }
    Bytes table;
    Add16(table, 0);
    Add16(table, static_cast<unsigned>(records.size()));
    Add16(table, static_cast<unsigned>(6 + 12 * records.size()));
    Bytes strings;
    for (const auto& r : records) {
        for (unsigned v : {3u, 1u, r.language, r.id, static_cast<unsigned>(r.text.size()),
                           static_cast<unsigned>(strings.size())})
            Add16(table, v);
        strings.insert(strings.end(), r.text.begin(), r.text.end());
    }
    table.insert(table.end(), strings.begin(), strings.end());
    return table;
}

// The template with its naming table replaced; tables laid out anew, checksums recomputed.
Bytes Renamed(const Bytes& font, const Bytes& name) {
    const unsigned tables = Get16(font, 4);
    Bytes out(font.begin(), font.begin() + 12 + 16 * tables);
    std::size_t headAt = 0;
    for (unsigned i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * i;
        const std::uint32_t tag = Get32(font, record);
        const bool isName = tag == 0x6E616D65;  // 'name'
        const std::size_t offset = out.size();
        if (isName) {
            out.insert(out.end(), name.begin(), name.end());
        } else {
            const std::size_t from = Get32(font, record + 8), length = Get32(font, record + 12);
            out.insert(out.end(), font.begin() + from, font.begin() + from + length);
        }
        const std::size_t length = out.size() - offset;
        if (tag == 0x68656164) {  // 'head': its checksum is taken with the adjustment at 0
            headAt = offset;
            Put32(out, offset + 8, 0);
        }
        while (out.size() % 4) out.push_back(0);
        Put32(out, record + 4, Checksum(out, offset, length));
        Put32(out, record + 8, static_cast<std::uint32_t>(offset));
        Put32(out, record + 12, static_cast<std::uint32_t>(length));
    }
    if (headAt) Put32(out, headAt + 8, 0xB1B0AFBA - Checksum(out, 0, out.size()));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s TEMPLATE FOLDER COUNT\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const Bytes font{std::istreambuf_iterator<char>(in), {}};
    if (font.size() < 12 || (Get32(font, 0) != 0x00010000 && Get32(font, 0) != 0x4F54544F)) {
        std::fprintf(stderr, "%s is not a TrueType or OpenType font\n", argv[1]);
        return 1;
    }
    const std::string path = argv[1];
    const std::string extension =
        path.substr(path.rfind('.') == std::string::npos ? path.size() : path.rfind('.'));
    const int count = std::stoi(argv[3]);
    for (int i = 0; i < count; ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%04d", i);
        const std::string family = std::string("Farm Family ") + number;
        const std::string chinese = i % 10 == 0 ? std::string("农场字体") + number : "";
        const Bytes out = Renamed(font, NameTable(family, chinese));
        std::ofstream(std::string(argv[2]) + "/farm" + number + extension, std::ios::binary)
            .write(reinterpret_cast<const char*>(out.data()),
                   static_cast<std::streamsize>(out.size()));
    }
    return 0;
}
