#include "platform/os/linux/CupsPrinters.h"

#include <cups/cups.h>

#include <cstdlib>
#include <thread>

namespace os::linux_ {
namespace {

// cupsGetDests2 asks the server for its queues (CUPS-Get-Printers) and adds the printers it
// hears of on the network and the user's saved instances; only the server's queues are
// installed printers.
std::vector<Printer> AskServer() {
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    std::vector<Printer> printers;
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& dest = dests[i];
        if (dest.instance) continue;
        const char* type = cupsGetOption("printer-type", dest.num_options, dest.options);
        const unsigned long bits = type ? std::strtoul(type, nullptr, 10) : 0;
        if (bits & CUPS_PRINTER_DISCOVERED) continue;
        Printer printer{dest.name, (bits & CUPS_PRINTER_REMOTE) != 0, {}};
        if (const char* uri = cupsGetOption("device-uri", dest.num_options, dest.options);
            uri && *uri)
            printer.ports.emplace_back(uri);
        printers.push_back(std::move(printer));
    }
    cupsFreeDests(count, dests);
    return printers;
}

}  // namespace

CupsPrinters::CupsPrinters(std::chrono::milliseconds bound) : bound_(bound) {}

std::vector<Printer> CupsPrinters::List() {
    if (!pending_.valid()) {
        std::packaged_task<std::vector<Printer>()> task(AskServer);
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
