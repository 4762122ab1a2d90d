#pragma once
// The sections of the detection report, made from what each scanner left in its
// pane, list or labels, with the facts that identify the user or the machine marked.

#include <string>
#include <vector>

#include "app/ReportModel.h"
#include "scan/hardware/HardwareLines.h"

namespace report {

// A static report's pane: `cells` is the pane's width, which wrapped the lines it showed.
Section StaticSection(const std::string& key, const std::string& title,
                      const std::vector<std::string>& lines, int cells);
Section ProcessSection(const std::vector<std::string>& items);
Section ClassSection(const std::vector<std::string>& lines, int cells);
Section MemorySection(const std::string& physical, const std::string& pageFile,
                      const std::string& virtualMemory);
Section EnvironmentSection(const std::vector<std::string>& lines, int cells);
// A page of the hardware group: its "label：value" lines, framed as the process list is, the
// serial numbers and UUIDs marked.
Section HardwareSection(const std::string& key, const std::string& title,
                        const std::vector<hardware::HardwareLine>& lines);

// A section whose source needs a display, when none could be used: its heading and one line
// that says so.
Section WithoutDisplay(Section section);
inline constexpr const char* kNoDisplayLine = "没有可用的显示，本项未能检测。";

// The desktop's settings in the user report (from the warning beep to the keyboard rate),
// when no display could be used, as one line that says so.
std::vector<std::string> UserLinesWithoutDesktop(const std::vector<std::string>& lines);

// Whether an environment variable's name says that it holds a secret.
bool NamesASecret(const std::string& name);

}  // namespace report
