/*
 * Checks how PrinterListEntries turns printers into list entries. In the normal form there is one
 * entry per printer, its name, including the printer flagged true and one without ports. In the
 * windows9x form each port gives its own "name on port" entry. Flagged printers and printers
 * without ports are left out there.
 */
#include "scan/static/PrinterList.h"

#include <gtest/gtest.h>

namespace {

using Entries = std::vector<std::string>;

const os::Printer kLocal{"HP LaserJet 1020", false, {"USB001"}};
const os::Printer kTwoPorts{"Epson LQ-1600K", false, {"LPT1:", "FILE:"}};
const os::Printer kNoPort{"Generic", false, {}};
const os::Printer kConnection{"\\\\SERVER\\Canon", true, {"\\\\SERVER\\Canon"}};

TEST(PrinterListEntries, FormsOfTheList) {
    struct Case {
        const char* what;
        std::vector<os::Printer> printers;
        bool windows9x;
        Entries entries;
    };
    const Case cases[] = {
        {"none", {}, false, {}},
        {"none on 9x", {}, true, {}},
        {"one local queue", {kLocal}, false, {"HP LaserJet 1020"}},
        {"a connection is listed beside the local ones",
         {kLocal, kConnection},
         false,
         {"HP LaserJet 1020", "\\\\SERVER\\Canon"}},
        {"a printer without a port is still a printer", {kNoPort}, false, {"Generic"}},
        {"9x: printer on port", {kLocal}, true, {"HP LaserJet 1020 on USB001"}},
        {"9x: one entry per port",
         {kTwoPorts},
         true,
         {"Epson LQ-1600K on LPT1:", "Epson LQ-1600K on FILE:"}},
        {"9x: connections and port-less printers are left out",
         {kConnection, kNoPort, kLocal},
         true,
         {"HP LaserJet 1020 on USB001"}},
    };
    // Entries are compared as whole vectors, so order matters: it follows the printers and then
    // their ports.
    for (const auto& c : cases)
        EXPECT_EQ(PrinterListEntries(c.printers, c.windows9x), c.entries) << c.what;
}

}  // namespace
