#pragma once
// The detection report as plain data: its sections in order, each a list of logical lines
// (facts) or a table, with the facts that identify the user or the machine marked. The
// writers (GBK file, UTF-8 text, HTML, JSON) take only this.

#include <cstddef>
#include <string>
#include <vector>

namespace report {

// What a fact that identifies the user or the machine holds; the marker that replaces it
// says which.
enum class Hidden {
    None,
    UserName,
    HostName,
    UserFolder,
    VolumeSerial,
    Serial,  // a device's serial number or UUID (board, memory module, disk, monitor)
    WindowTitle,
    SecretValue,
    Address,
};

// One logical line, as the scanner wrote it (a pane shows it wrapped). A private fact keeps
// its first `keepBefore` and last `keepAfter` bytes (the label, the other columns) when its
// private part is hidden.
struct Fact {
    std::string text;
    Hidden hidden = Hidden::None;
    size_t keepBefore = 0;
    size_t keepAfter = 0;
};

// How the text forms frame a section, as the start-up report always has.
enum class Frame {
    Static,   // heading, a row of stars, an empty line, the lines; an empty line between two
    Starred,  // two empty lines, the heading between rows of stars, an empty line, the lines
    Headed,   // an empty line, the heading, an empty line, the lines
};

struct Section {
    std::string key;    // the section's name in JSON and in the HTML anchors
    std::string title;  // its heading, as the text forms write it
    Frame frame = Frame::Static;
    bool spaced = false;  // an empty line after every line (the memory labels)
    // The width in cells the lines are wrapped at, as their pane showed them; 0: unwrapped.
    int cells = 0;
    // A table's column titles; its rows are the facts, cells separated by tabs.
    std::vector<std::string> columns;
    std::vector<Fact> facts;
    // Each line holds several labelled parts two blanks apart ("空闲：…KB  总数：…KB").
    bool partsPerLine = false;
    // Each line is a label and its value ("当前用户名：root"), as in the static reports; in the
    // other sections a colon is inside the value.
    bool labelled = false;
};

struct Report {
    std::string startDate;       // formatted when the report started
    std::string endDate;         // formatted after all sections
    bool privateHidden = false;  // what identifies the user or the machine has been hidden
    std::vector<Section> sections;
};

// The facts of `lines`, none of them marked.
std::vector<Fact> FactsOf(const std::vector<std::string>& lines);

}  // namespace report

namespace report {

// A line split at its label's colon ("当前用户名：root"); a line without one is unlabelled.
struct LabelledLine {
    bool labelled = false;
    std::string label;  // without the colon
    std::string value;
};
LabelledLine SplitLabel(const std::string& text);

// The labelled parts of a line that holds several, two blanks apart, each label ending in a
// colon (full-width or not); a part without one is left out.
std::vector<LabelledLine> PartsOf(const std::string& text);

// A table row's cells: the fact's text split at its tabs.
std::vector<std::string> CellsOf(const std::string& text);

}  // namespace report
