#pragma once
// Text that the CPUID instruction hands out in registers (vendor and brand strings).

#include <cstdint>
#include <span>
#include <string>

namespace os {
class Cpu;
}

namespace text {

// The bytes of `registers` in the given order, each register's low byte first, up to the
// first zero byte.
std::string CpuidText(std::span<const std::uint32_t> registers);

// The 48-byte brand string of extended leaves 0x80000002 to 0x80000004 (EAX, EBX, ECX, EDX of
// each), up to its first zero byte. The caller checks that the processor has those leaves.
std::string CpuidBrandString(os::Cpu& cpu);

}  // namespace text
