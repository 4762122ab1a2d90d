#pragma once
// A RISC-V processor's identification for the processor report, made from /proc/cpuinfo:
// the ISA string, the core ("uarch") and the machine identification registers the kernel
// shows (mvendorid, marchid, mimpid).

#include <string>
#include <string_view>
#include <vector>

#include "platform/os/Cpu.h"

namespace text {

// The single-letter extensions the report always lists, in this order.
inline constexpr std::string_view kRiscvReportLetters = "imafdcbvh";

// The parts of an ISA string such as "rv64imafdc_zicsr_zba": the base ("rv64"), the
// single-letter extensions ("imafdc") and the named ones ("zicsr", "zba"); all empty when the
// text is not a RISC-V ISA string.
struct RiscvIsa {
    std::string base;
    std::string letters;
    std::vector<std::string> named;
};
RiscvIsa ParseRiscvIsa(std::string_view isa);

// The short form of an ISA: "RV64GC" for rv64imafdc (G stands for IMAFD with Zicsr and
// Zifencei), "RV64GCV", "RV32IMAC"; empty for an empty ISA.
std::string RiscvIsaShortName(const RiscvIsa& isa);

// The maker of a JEDEC vendor id in mvendorid ("SiFive" for 0x489, "T-Head" for 0x5b7); empty
// when it is not in the table.
std::string_view RiscvVendorName(unsigned long long mvendorid);

// Name: the maker and the core of "uarch" ("SiFive U74-MC"); vendor: the maker of mvendorid,
// else of uarch; type: the ISA's short form; revision mimpid, part marchid (without the top
// bit that marks a commercial design, cut to 31 bits) and variant mvendorid; FPU from F or D;
// then one line for each of the single letters above and for every named extension the ISA
// lists. RISC-V has no single identification register: no register line.
os::ProcessorIdentity RiscvIdentity(std::string_view cpuinfo);

}  // namespace text
