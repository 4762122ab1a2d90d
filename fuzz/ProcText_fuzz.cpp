// The /proc and XDG parsers take whatever text the files hold: they never fail, and the
// processor load they lead to stays between 0 and 1.

#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/text/CpuInfo.h"
#include "platform/text/MemInfo.h"
#include "platform/text/ProcPidStat.h"
#include "platform/text/ProcStat.h"
#include "platform/text/XdgDirs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)text::ParseMemInfo(text);
    (void)text::StatmSizePages(text);
    (void)text::StartTimeTicks(text);
    (void)text::ParseUserDirs(text, "/home/user");
    // A cpuinfo value is one line without blanks around it.
    if (const auto name = text::FirstProcessorField(text, "model name")) {
        FUZZ_CHECK(name->find('\n') == std::string::npos);
        FUZZ_CHECK(name->empty() || (name->front() != ' ' && name->back() != ' '));
    }

    const os::CpuSample sample = text::ParseProcStat(text);
    const size_t half = size / 2;
    const os::CpuSample later = text::ParseProcStat(text.substr(half));
    for (size_t i = 0; i < sample.size() && i < later.size(); ++i) {
        const double busy = text::BusyFraction(sample[i], later[i]);
        FUZZ_CHECK(busy >= 0.0 && busy <= 1.0);
    }
    return 0;
}
