#pragma once
// Print queues from the CUPS server that libcups is set up for (CUPS_SERVER, client.conf, the
// local socket), asked on a worker thread so that a dead or slow server cannot hold us.

#include <chrono>
#include <future>

#include "platform/os/Printers.h"

namespace os::linux_ {

class CupsPrinters final : public Printers {
  public:
    explicit CupsPrinters(std::chrono::milliseconds bound = std::chrono::seconds(2));
    std::vector<Printer> List() override;

  private:
    std::chrono::milliseconds bound_;
    // A question still unanswered when its bound ran out; the next call waits on it again
    // instead of piling up workers behind a server that hangs.
    std::shared_future<std::vector<Printer>> pending_;
};

}  // namespace os::linux_
