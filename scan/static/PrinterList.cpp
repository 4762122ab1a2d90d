/*
 * Builds the unsorted printer entries: on NT one entry per printer, and on 9x one "<printer> on
 * <port>" entry per port of each printer that is not a connection.
 */
#include "scan/static/PrinterList.h"

std::vector<std::string> PrinterListEntries(const std::vector<os::Printer>& printers,
                                            bool windows9x) {
    std::vector<std::string> entries;
    for (const auto& printer : printers) {
        if (!windows9x) {
            entries.push_back(printer.name);
        } else if (!printer.connection) {
            for (const auto& port : printer.ports) entries.push_back(printer.name + " on " + port);
        }
    }
    return entries;
}
