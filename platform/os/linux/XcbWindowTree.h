#pragma once
// The window tree over XCB. The walk is pipelined: for each level of the tree, the QueryTree
// and property requests of all its windows go out before any reply is read, so a scan costs
// a few round trips per level, never one per window. A level is asked in batches, so that a
// limit is looked at between them.

#include "platform/os/WindowTree.h"

namespace os::linux_ {

class XSession;

class XcbWindowTree final : public WindowTree {
  public:
    // Reads through `x`, which must outlive this object.
    explicit XcbWindowTree(XSession& x) : x_(x) {}
    TreeScan Scan(const ScanLimit& limit) override;

  private:
    XSession& x_;
};

}  // namespace os::linux_
