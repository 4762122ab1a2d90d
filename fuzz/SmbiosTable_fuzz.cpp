// A dump of the firmware's SMBIOS tables, whatever its bytes: the reader keeps inside them, and
// every structure it returns fits in what it was given.

#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "scan/hardware/SmbiosFacts.h"
#include "scan/hardware/SmbiosTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An owned copy of exactly `size` bytes, so that the sanitizers see a read past its end.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const auto table = hardware::ReadSmbiosDump(bytes)) {
        std::size_t taken = 0;
        for (const hardware::SmbiosStructure& s : table->structures) {
            FUZZ_CHECK(s.formatted.size() >= 4);
            taken += s.formatted.size();
            for (const std::string& string : s.strings) taken += string.size() + 1;
        }
        FUZZ_CHECK(taken <= size);
        (void)hardware::ReadSmbiosFacts(*table);
    }
    // The same bytes as a table without an entry point, as the kernel's DMI file holds one.
    const hardware::SmbiosEntryPoint entry{{3, 3}, size, 0, 0};
    (void)hardware::ReadSmbiosFacts(hardware::ReadSmbiosTable(entry, bytes));
    return 0;
}
