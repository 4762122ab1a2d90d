#pragma once
// The drive report: the roots and types of all drives, and the volume, size and geometry of
// every fixed one, written one line at a time through `add`.

#include <cstdint>
#include <functional>
#include <string>

namespace os {
class Drives;
}

// Two heading lines, then per drive one blank line for A: and B: (never queried), six lines
// for a drive that is not fixed and twenty-four for a fixed one. An error while listing
// leaves the roots listed so far; an error on one drive leaves its lines written so far, and
// the report goes on with the next drive.
void WriteDriveReport(os::Drives& drives, const std::function<void(const std::string&)>& add);
