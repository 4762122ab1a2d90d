#include "platform/os/linux/PlasmaWindows.h"

namespace os::linux_ {

NativeListing PlasmaWindows::List() {
    NativeListing listing;
    listing.status = NativeListing::Status::kNoSource;
    return listing;
}

}  // namespace os::linux_
