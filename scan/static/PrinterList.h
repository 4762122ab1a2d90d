#pragma once
// The printer list before sorting.

#include <string>
#include <vector>

#include "platform/os/Printers.h"

// On the NT family every printer's name, local printers and connections alike, one entry
// each. On the 9x family only local printers count, with one entry per port in the form
// "<printer> on <port>"; a local printer without a port gives no entry.
std::vector<std::string> PrinterListEntries(const std::vector<os::Printer>& printers,
                                            bool windows9x);
