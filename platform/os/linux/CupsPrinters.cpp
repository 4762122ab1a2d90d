#include "platform/os/linux/CupsPrinters.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace os::linux_ {
namespace {

// The three calls we make, found in the loaded library; the header gives their types only.
struct CupsCalls {
    decltype(&cupsGetDests2) getDests = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
};

template <typename Call>
bool Find(void* handle, const char* name, Call& call) {
    call = reinterpret_cast<Call>(dlsym(handle, name));
    return call != nullptr;
}

std::optional<CupsCalls> Load(const std::string& library) {
    // Never closed: libcups keeps thread-specific data whose destructors live in it.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    CupsCalls calls;
    if (handle && Find(handle, "cupsGetDests2", calls.getDests) &&
        Find(handle, "cupsGetOption", calls.getOption) &&
        Find(handle, "cupsFreeDests", calls.freeDests))
        return calls;
    const char* why = dlerror();
    std::fprintf(stderr,
                 "%s could not be loaded (%s); the printer list stays empty. Install CUPS's "
                 "client library (package libcups2).\n",
                 library.c_str(), why ? why : "a call is missing");
    return std::nullopt;
}

// Each library is loaded, or found missing, once for the whole process.
const std::optional<CupsCalls>& Calls(const std::string& library) {
    static std::mutex mutex;
    static std::map<std::string, std::optional<CupsCalls>> loaded;
    const std::lock_guard lock(mutex);
    auto found = loaded.find(library);
    if (found == loaded.end()) found = loaded.emplace(library, Load(library)).first;
    return found->second;
}

// cupsGetDests2 asks the server for its queues (CUPS-Get-Printers) and adds the printers it
// hears of on the network and the user's saved instances; only the server's queues are
// installed printers.
std::vector<Printer> AskServer(const std::string& library) {
    const std::optional<CupsCalls>& cups = Calls(library);
    if (!cups) return {};
    cups_dest_t* dests = nullptr;
    const int count = cups->getDests(CUPS_HTTP_DEFAULT, &dests);
    std::vector<Printer> printers;
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& dest = dests[i];
        if (dest.instance) continue;
        const char* type = cups->getOption("printer-type", dest.num_options, dest.options);
        const unsigned long bits = type ? std::strtoul(type, nullptr, 10) : 0;
        if (bits & CUPS_PRINTER_DISCOVERED) continue;
        Printer printer{dest.name, (bits & CUPS_PRINTER_REMOTE) != 0, {}};
        if (const char* uri = cups->getOption("device-uri", dest.num_options, dest.options);
            uri && *uri)
            printer.ports.emplace_back(uri);
        printers.push_back(std::move(printer));
    }
    cups->freeDests(count, dests);
    return printers;
}

}  // namespace

CupsPrinters::CupsPrinters(std::chrono::milliseconds bound, std::string library)
    : bound_(bound), library_(std::move(library)) {}

std::vector<Printer> CupsPrinters::List() {
    if (!pending_.valid()) {
        std::packaged_task<std::vector<Printer>()> task(
            [library = library_] { return AskServer(library); });
        pending_ = task.get_future().share();
        // Detached: a worker stuck on a hanging server must not hold the program at exit.
        std::thread(std::move(task)).detach();
    }
    if (pending_.wait_for(bound_) != std::future_status::ready) return {};
    std::vector<Printer> printers = pending_.get();
    pending_ = {};
    return printers;
}

}  // namespace os::linux_
