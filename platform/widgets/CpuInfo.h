#pragma once
// The processor-information object of the system-information component: one record of what
// the CPUID instruction says, filled by GetInfo and read by the properties without touching
// the processor again (except ExistCPUInfo, which asks each time).

#include <string>

namespace os {
class Cpu;
}

namespace widgets {

class CpuInfo {
  public:
    // Runs GetInfo once, as the component does when it is created.
    explicit CpuInfo(os::Cpu& cpu);

    // Refreshes the record. Without CPUID the vendor, stepping, model, family and the leaf-1
    // flags keep their previous values (empty, 0 and false in a fresh object); the three
    // extended flags and the brand string are read only for "AuthenticAMD" and
    // "HygonGenuine" with extended leaves, and are false and empty otherwise.
    void GetInfo();

    bool ExistCPUInfo() const;  // asked of the processor at each read, not stored

    // Vendor identification of leaf 0 (EBX, EDX, ECX), up to its first zero byte. Both
    // properties read the same text.
    std::string IDString() const { return vendor_; }
    std::string CPUName() const { return vendor_; }

    // The four-bit fields of leaf 1's EAX; the extended family and model are not looked at.
    int Stepping() const { return stepping_; }
    int Model() const { return model_; }
    int Family() const { return family_; }

    // Leaf 1, EDX.
    bool FPU() const { return Bit(0); }
    bool VirtualModeExtensions() const { return Bit(1); }
    bool DebuggingExtensions() const { return Bit(2); }
    bool PageSizeExtensions() const { return Bit(3); }
    bool TimeStampCoutner() const { return Bit(4); }
    bool K86_ModelSpecificRegisters() const { return Bit(5); }
    bool MachineCheckException() const { return Bit(7); }
    bool CMP_XCHG_8B() const { return Bit(8); }
    bool APIC() const { return Bit(9); }
    bool MemoryTypeRangeRegisters() const { return Bit(12); }
    bool GlobalPaging() const { return Bit(13); }
    bool Cond_MOVE_Instruct() const { return Bit(15); }
    bool MMX() const { return Bit(23); }

    // Extended leaf 0x80000001, EDX bits 11, 16 and 31 (AMD and Hygon processors only).
    bool SysCallAndSysRet() const { return sysCall_; }
    bool FPCond_MOVE_Instruct() const { return fpCondMove_; }
    bool AMD3DNow() const { return amd3DNow_; }

    // The 48-byte brand string of extended leaves 0x80000002 to 0x80000004, up to its first
    // zero byte (AMD and Hygon processors only).
    std::string BrandString() const { return brand_; }

  private:
    bool Bit(int bit) const { return (features_ >> bit) & 1u; }

    os::Cpu& cpu_;
    std::string vendor_;
    int stepping_ = 0;
    int model_ = 0;
    int family_ = 0;
    unsigned features_ = 0;  // leaf 1, EDX; only the thirteen bits above are read
    bool sysCall_ = false;
    bool fpCondMove_ = false;
    bool amd3DNow_ = false;
    std::string brand_;
};

}  // namespace widgets
