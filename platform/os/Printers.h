#pragma once
// The print queues of the machine's print server.

#include <string>
#include <vector>

namespace os {

struct Printer {
    std::string name;  // the queue's name, as the print server and lpstat give it
    // True for a connection to a printer that another server shares (a remote queue); false
    // for a printer of this machine.
    bool connection = false;
    // Where a local printer sends its jobs (a device, file or network address), one entry per
    // port; empty when the server does not say.
    std::vector<std::string> ports;
};

class Printers {
  public:
    virtual ~Printers() = default;
    // Every installed queue, local ones and connections, in the server's order; printers that
    // are merely visible on the network are not installed and not listed. Waits at most a
    // bounded time (2 s on Linux) for the server: no server, a server that is down or one that
    // does not answer in time gives an empty list. Never throws.
    virtual std::vector<Printer> List() = 0;
};

}  // namespace os
