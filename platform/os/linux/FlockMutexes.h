#pragma once
// Named mutexes as flock()ed files in $XDG_RUNTIME_DIR (else /tmp/vantrel-<uid> while it is
// the user's own with mode 0700, else $HOME/.cache/vantrel, said on standard error), one per
// name and X display ($DISPLAY), as Windows keeps mutexes per session.

#include "platform/os/Mutexes.h"

namespace os::linux_ {

class FlockMutexes final : public Mutexes {
  public:
    std::unique_ptr<MutexHandle> Create(std::string_view name) override;
};

}  // namespace os::linux_
