#pragma once
// Print queues from the CUPS server that libcups is set up for (CUPS_SERVER, client.conf, the
// local socket), asked on a worker thread so that a dead or slow server cannot hold us.
//
// libcups is loaded on the first listing, not linked: it brings about twenty libraries (TLS,
// Kerberos, Avahi) whose loading and start-up code cost 6 to 11 ms of every start, before
// the first window could show.

#include <chrono>
#include <future>
#include <string>

#include "platform/os/Printers.h"

namespace os::linux_ {

class CupsPrinters final : public Printers {
  public:
    // `library` is the shared object to load; without it (CUPS's client library is not
    // installed) the list is empty, as with no server, and standard error says why once.
    explicit CupsPrinters(std::chrono::milliseconds bound = std::chrono::seconds(2),
                          std::string library = "libcups.so.2");
    std::vector<Printer> List() override;

  private:
    std::chrono::milliseconds bound_;
    std::string library_;
    // A question still unanswered when its bound ran out; the next call waits on it again
    // instead of piling up workers behind a server that hangs.
    std::shared_future<std::vector<Printer>> pending_;
};

}  // namespace os::linux_
