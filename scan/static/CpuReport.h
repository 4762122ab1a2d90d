#pragma once
// The processor identification report: its lines, written one at a time through `add`.

#include <functional>
#include <string>

namespace os {
class Cpu;
struct ProcessorIdentity;
}  // namespace os
namespace widgets {
class CpuInfo;
}

// Writes the report's 52 lines. Between line 1 and line 2 it refreshes `info` (GetInfo) and
// reads the processor's name; a name whose bytes are not text throws ui::Exception
// "Invalid data type for 'ProcessorNameString'" after line 1. A processor without CPUID that
// the system identifies otherwise (cpu.Identity()) gets the lines of WriteIdentityLines.
void WriteCpuReport(widgets::CpuInfo& info, os::Cpu& cpu,
                    const std::function<void(const std::string&)>& add);

// Lines 2 to 52 for a processor without CPUID, each label filled with the identity's nearest
// fact: the name, the count, the maker on lines 6 and 8, type, revision, part and variant;
// FPU from the architecture's floating point and "不" on every line that names an x86
// feature, CPUID included. Then, in the same form, one line for each of the architecture's
// own features and one with its identification register in hexadecimal.
void WriteIdentityLines(const os::ProcessorIdentity& identity, const std::string& name,
                        int processors, const std::function<void(const std::string&)>& add);

// Text of a processor type: 386 "Intel 386", 486 "Intel 486", 586 "Intel Pentium", 2000, 3000
// and 4000 "Mips R" and the number, 21064 "Alpha 21064", any other value the number itself.
std::string ProcessorTypeText(int type);

// The number of processors as the report shows it: reduced to its low 8 bits.
int ProcessorNumber(os::Cpu& cpu);
