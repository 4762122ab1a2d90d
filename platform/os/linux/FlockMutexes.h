#pragma once
// Named mutexes as flock()ed files in $XDG_RUNTIME_DIR (else a per-user folder under /tmp),
// one per name and X display ($DISPLAY), as Windows keeps mutexes per session.

#include "platform/os/Mutexes.h"

namespace os::linux_ {

class FlockMutexes final : public Mutexes {
  public:
    std::unique_ptr<MutexHandle> Create(std::string_view name) override;
};

}  // namespace os::linux_
