#pragma once
// Named mutexes shared between processes of the same user.

#include <memory>
#include <string_view>

namespace os {

// Keeps a named mutex open; the name is released when the last handle goes.
class MutexHandle {
  public:
    virtual ~MutexHandle() = default;
    // True when another process had created the mutex before this handle was made.
    virtual bool AlreadyExisted() const = 0;
};

class Mutexes {
  public:
    virtual ~Mutexes() = default;
    // Creates the mutex `name` (not owned initially) or opens the existing one. Never null;
    // a name the system cannot hold reports AlreadyExisted() false, as if no other existed.
    virtual std::unique_ptr<MutexHandle> Create(std::string_view name) = 0;
};

}  // namespace os
