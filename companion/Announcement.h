#pragma once
// What the companion makes of its command line and its settings file, as plain data.

#include <string>
#include <string_view>
#include <vector>

namespace ui {
class IniFile;
}

namespace companion {

inline constexpr char kApplicationTitle[] = "Orrel软件&战略伙伴";
inline constexpr char kMutexName[] = "Orrela2003.6.6";

// How the companion was started, from its first argument.
enum class StartMode {
    Automatic,  // "1": by the main program at start-up; obeys "ShowGG"
    OnDemand,   // "2": from the main program's menu; shows the stored choice
    Plain,      // anything else or nothing: no check box
};
StartMode ModeOf(std::string_view firstArgument);

// An automatic start ends before showing anything when the user asked not to see the window.
bool EndsBeforeShowing(StartMode mode, const ui::IniFile& settings);

// The header with `line` added after one CR, also when the header is still empty.
std::string AppendHeaderLine(std::string header, std::string_view line);

// The feature lines "Txt1"/"0" ... "con" - 1: an empty or missing value is skipped, "k" is an
// empty line.
std::vector<std::string> FeatureLines(const ui::IniFile& settings);

struct HonourRow {
    std::string name;
    std::string address;
    std::string level;
    bool operator==(const HonourRow&) const = default;
};
// Most rows the honour roll takes; a larger count in the file is cut to this, so that a
// mistyped count cannot exhaust memory.
inline constexpr int kMaxHonourRows = 9999;
// Rows 1 ... "ry"/"c": name "j", work address "ja", honour level "jx"; a row is added even
// when its keys are missing.
std::vector<HonourRow> HonourRows(const ui::IniFile& settings);

}  // namespace companion
