/*
 * Parses kernel release numbers, the LANG line of a locale file and integer settings of an
 * XSETTINGS blob, and maps POSIX locale names and Windows language identifiers through one fixed
 * language table. Lookups by locale try the exact "ll_CC" first, then the first entry of the same
 * two-letter language, then fall back to kNeutral. The XSETTINGS reader walks the blob with a
 * bounds-checked reader in the byte order the blob's first byte declares.
 */
#include "platform/text/SystemText.h"

#include <array>
#include <charconv>
#include <sstream>

#include "platform/text/Trim.h"

namespace text {
namespace {

// Leading decimal number of `s`, consumed; 0 when there is none.
template <typename T>
T TakeNumber(std::string_view& s) {
    T value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // On failure nothing is consumed: "abc" gives 0 and stays "abc".
    if (ec != std::errc()) return 0;
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return value;
}

struct LocaleLanguage {
    const char* locale;  // "ll_CC"; the first entry of a language also stands for "ll" alone
    Language language;
};

constexpr std::array<LocaleLanguage, 22> kLanguages = {{
    {"zh_CN", {0x0804, "中文(中国)"}},
    {"zh_TW", {0x0404, "中文(台湾)"}},
    {"zh_HK", {0x0C04, "中文(香港特别行政区)"}},
    {"zh_SG", {0x1004, "中文(新加坡)"}},
    {"en_US", {0x0409, "英语(美国)"}},
    {"en_GB", {0x0809, "英语(英国)"}},
    {"en_AU", {0x0C09, "英语(澳大利亚)"}},
    {"en_CA", {0x1009, "英语(加拿大)"}},
    {"de_DE", {0x0407, "德语(德国)"}},
    {"fr_FR", {0x040C, "法语(法国)"}},
    {"it_IT", {0x0410, "意大利语(意大利)"}},
    {"es_ES", {0x0C0A, "西班牙语(西班牙)"}},
    {"pt_BR", {0x0416, "葡萄牙语(巴西)"}},
    {"pt_PT", {0x0816, "葡萄牙语(葡萄牙)"}},
    {"nl_NL", {0x0413, "荷兰语(荷兰)"}},
    {"sv_SE", {0x041D, "瑞典语"}},
    {"pl_PL", {0x0415, "波兰语"}},
    {"ru_RU", {0x0419, "俄语"}},
    {"tr_TR", {0x041F, "土耳其语"}},
    {"ja_JP", {0x0411, "日语"}},
    {"ko_KR", {0x0412, "朝鲜语"}},
    {"fi_FI", {0x040B, "芬兰语"}},
}};

constexpr Language kNeutral{0, "语言中性"};

}  // namespace

KernelRelease ParseKernelRelease(std::string_view release) {
    KernelRelease r;
    r.major = TakeNumber<int>(release);
    // Each part needs a '.' after the previous number: "6.1" gives 6, 1 and patch 0, while "6-rc"
    // stops after 6.
    if (!release.starts_with('.')) return r;
    release.remove_prefix(1);
    r.minor = TakeNumber<int>(release);
    if (!release.starts_with('.')) return r;
    release.remove_prefix(1);
    r.patch = TakeNumber<uint32_t>(release);
    return r;
}

std::optional<std::string> ParseLocaleFileLang(std::string_view text) {
    std::optional<std::string> lang;
    std::istringstream in{std::string(text)};
    std::string raw;
    while (std::getline(in, raw)) {
        std::string_view line = Trim(raw);
        // Both "LANG=x" and "export LANG=x" count; every other line, comments included, is
        // skipped.
        if (line.starts_with("export ")) line = Trim(line.substr(7));
        if (!line.starts_with("LANG=")) continue;
        std::string_view value = line.substr(5);
        // Quotes are stripped only when the same quote opens and closes the value; backslash
        // escapes are not undone.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        lang = std::string(value);  // the last assignment wins, as in a shell
    }
    return lang;
}

Language LanguageOfLocale(std::string_view locale) {
    // "ll_CC.codeset@modifier": only language and country matter.
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Index 4 is the en_US entry.
    if (locale == "C" || locale == "POSIX") return kLanguages[4].language;
    for (const auto& entry : kLanguages)
        if (locale == entry.locale) return entry.language;
    // Fallback by language: "en_NZ" has no exact entry, and its "en" matches en_US because table
    // order decides; a language part not two characters long matches nothing.
    const std::string_view language = locale.substr(0, locale.find('_'));
    for (const auto& entry : kLanguages)
        if (language.size() == 2 && std::string_view(entry.locale).substr(0, 2) == language)
            return entry.language;
    return kNeutral;
}

std::string LanguageNameOf(uint16_t id) {
    for (const auto& entry : kLanguages)
        if (entry.language.id == id) return entry.language.name;
    return kNeutral.name;
}

}  // namespace text

namespace text {
namespace {

// A reader over the blob in the byte order it declares; every read checks the length.
class BlobReader {
  public:
    BlobReader(std::string_view blob, bool bigEndian) : blob_(blob), bigEndian_(bigEndian) {}
    bool Skip(size_t n) {
        // Comparing n with the remaining size rather than at_ + n with the size keeps the test
        // free of overflow; at_ never passes the size.
        if (n > blob_.size() - at_) return false;
        at_ += n;
        return true;
    }
    bool Number(size_t bytes, uint32_t& out) {
        if (bytes > blob_.size() - at_) return false;
        out = 0;
        for (size_t i = 0; i < bytes; ++i) {
            // Bytes are taken in the declared order and shifted in from the most significant:
            // little-endian bytes 01 02 read as two bytes give 0x0201.
            const auto byte = static_cast<uint8_t>(blob_[at_ + (bigEndian_ ? i : bytes - 1 - i)]);
            out = (out << 8) | byte;
        }
        at_ += bytes;
        return true;
    }
    bool Text(size_t n, std::string_view& out) {
        if (n > blob_.size() - at_) return false;
        out = blob_.substr(at_, n);
        at_ += n;
        return true;
    }

  private:
    std::string_view blob_;
    bool bigEndian_;
    size_t at_ = 0;
};

constexpr size_t Pad4(size_t n) {
    // Padding up to the next multiple of four: 5 gives 3, 8 gives 0.
    return (4 - n % 4) % 4;
}

}  // namespace

std::optional<int32_t> XSettingsInteger(std::string_view blob, std::string_view name) {
    if (blob.empty()) return std::nullopt;
    BlobReader in(blob, blob[0] == 1);  // 0 LSB first, 1 MSB first
    uint32_t count = 0;
    // Skips the first eight bytes, the first of them holding the byte order, then reads the
    // setting count.
    if (!in.Skip(4 + 4) || !in.Number(4, count)) return std::nullopt;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t type = 0, nameLength = 0, value = 0;
        std::string_view settingName;
        // Each setting header: a type byte, one skipped byte, a 16-bit name length, the name
        // padded to four bytes, and a skipped 4-byte field.
        if (!in.Number(1, type) || !in.Skip(1) || !in.Number(2, nameLength) ||
            !in.Text(nameLength, settingName) || !in.Skip(Pad4(nameLength)) || !in.Skip(4))
            return std::nullopt;
        switch (type) {
            case 0:  // integer
                if (!in.Number(4, value)) return std::nullopt;
                // The first integer with the name is returned; a same-named string or colour is
                // skipped and the search goes on.
                if (settingName == name) return static_cast<int32_t>(value);
                break;
            case 1:  // string
                if (!in.Number(4, value) || !in.Skip(value) || !in.Skip(Pad4(value)))
                    return std::nullopt;
                break;
            case 2:  // colour: four 16-bit channels
                if (!in.Skip(8)) return std::nullopt;
                break;
            default:
                // An unknown type leaves the size of its value unknown, so the walk cannot go on.
                return std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace text
