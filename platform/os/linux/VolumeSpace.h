#pragma once
// Sizes of a mounted file system from statvfs, in worker processes under a bound.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/os/linux/Fd.h"

namespace os::linux_ {

struct VolumeSpace {
    std::int64_t total = -1;      // f_blocks x f_frsize, bytes
    std::int64_t available = -1;  // f_bavail x f_frsize: what an unprivileged caller may use
    std::uint64_t fragment = 0;   // f_frsize, bytes; 0 when the query failed
};

// Queries of file systems that may never answer (a dead server, a hung FUSE program). Each runs
// in a child process of its own: a thread blocked in a FUSE request cannot even be killed, and
// would keep this program, its windows and its X connection alive after it quits, while a
// stuck child is simply left behind. A caller waits for an answer only up to a deadline; a
// query still running is never started again.
class BoundedSpaceQueries {
  public:
    BoundedSpaceQueries() = default;
    BoundedSpaceQueries(const BoundedSpaceQueries&) = delete;
    BoundedSpaceQueries& operator=(const BoundedSpaceQueries&) = delete;
    ~BoundedSpaceQueries();

    struct Query;

    // Starts a query of `path` for the volume known as `key`; nullptr when the previous query
    // for `key` has not answered yet (or no worker could be started).
    std::shared_ptr<Query> Start(const std::string& key, const std::string& path);

    // The answer of `query`, waiting for it until `deadline`; nothing when it has not come.
    static std::optional<VolumeSpace> Await(Query& query,
                                            std::chrono::steady_clock::time_point deadline);

  private:
    std::map<std::string, std::shared_ptr<Query>> latest_;
};

struct BoundedSpaceQueries::Query {
    Query(pid_t worker, Fd answer) : pid(worker), fd(std::move(answer)) {}
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    pid_t pid;  // the worker; -1 once reaped
    Fd fd;      // its answer pipe; none once read
    std::optional<VolumeSpace> space;
    bool answered = false;  // the worker returned (space empty: it failed)
};

}  // namespace os::linux_
