#pragma once
// Sizes of a mounted file system from statvfs, directly or on worker threads under a bound.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace os::linux_ {

struct VolumeSpace {
    std::int64_t total = -1;      // f_blocks x f_frsize, bytes
    std::int64_t available = -1;  // f_bavail x f_frsize: what an unprivileged caller may use
    std::uint64_t fragment = 0;   // f_frsize, bytes; 0 when the query failed
};

// statvfs of `path`; a failed query gives -1 sizes. May block as long as the file system
// takes to answer.
VolumeSpace QueryVolumeSpace(const std::string& path);

// Queries of file systems that may never answer (a dead server, a hung FUSE program). Each
// runs on a thread of its own; a caller waits for it only up to a deadline. A query still
// running is never started again: the thread may stay blocked for the rest of the run.
class BoundedSpaceQueries {
  public:
    struct Query;

    // Starts a query of `path` for the volume known as `key`; nullptr when the previous
    // query for `key` has not returned yet (or no thread could be started).
    std::shared_ptr<Query> Start(const std::string& key, const std::string& path);

    // The answer of `query`, waiting for it until `deadline`; nothing when it has not come.
    static std::optional<VolumeSpace> Await(Query& query,
                                            std::chrono::steady_clock::time_point deadline);

  private:
    std::map<std::string, std::shared_ptr<Query>> latest_;
};

struct BoundedSpaceQueries::Query {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<VolumeSpace> space;
};

}  // namespace os::linux_
