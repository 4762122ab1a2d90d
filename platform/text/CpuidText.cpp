/*
 * Turns CPUID register values into text: each register's bytes are taken low to high, stopping at
 * the first zero byte. CpuidBrandString reads the three brand leaves through os::Cpu and passes
 * their twelve registers in EAX, EBX, ECX, EDX order.
 */
#include "platform/text/CpuidText.h"

#include <array>

#include "platform/os/Cpu.h"

namespace text {

std::string CpuidText(std::span<const std::uint32_t> registers) {
    std::string text;
    for (const std::uint32_t value : registers) {
        for (int shift = 0; shift < 32; shift += 8) {
            const char byte = static_cast<char>((value >> shift) & 0xFF);
            // A zero byte ends the text even in the middle of a register; with no zero byte, all 4
            // bytes of every register are kept, 48 for the brand.
            if (byte == '\0') return text;
            text += byte;
        }
    }
    return text;
}

std::string CpuidBrandString(os::Cpu& cpu) {
    const os::CpuidRegisters a = cpu.Cpuid(os::kCpuidBrandFirst);
    const os::CpuidRegisters b = cpu.Cpuid(os::kCpuidBrandFirst + 1);
    const os::CpuidRegisters c = cpu.Cpuid(os::kCpuidBrandLast);
    return CpuidText(std::array{a.eax, a.ebx, a.ecx, a.edx, b.eax, b.ebx, b.ecx, b.edx, c.eax,
                                c.ebx, c.ecx, c.edx});
}

}  // namespace text
