#pragma once
// A store of texts addressed by position, each a list of lines. The texts are plain UTF-8
// files compiled into the program's resources; the store reads them when it is created.

#include <QString>
#include <string>
#include <vector>

namespace widgets {

class ResourceTexts {
  public:
    // Item i is the file `resourcePrefix` + i + ".txt" (":/help/topic" -> ":/help/topic0.txt").
    // A missing file gives an empty item.
    ResourceTexts(const QString& resourcePrefix, int count);

    int Count() const { return static_cast<int>(items_.size()); }
    // The lines of item `index`; empty for an index outside 0 to Count() - 1.
    const std::vector<std::string>& Items(int index) const;

  private:
    std::vector<std::vector<std::string>> items_;
};

// Splits UTF-8 text into lines at LF or CR LF; a final line end adds no empty line.
std::vector<std::string> SplitLines(const QString& text);

}  // namespace widgets
