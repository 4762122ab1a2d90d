// Which PID a window's line shows and when it may be signalled, for each thing the X server
// can say about its clients.

#include "platform/os/linux/WindowOwners.h"

#include <gtest/gtest.h>

namespace {

using os::linux_::OwnerOf;
using os::linux_::ServerPids;
using os::linux_::WindowOwner;

constexpr uint32_t kSelf = 4242;
const ServerPids kSameNamespace{true, kSelf, kSelf};
// We run in a PID namespace of our own; the server names us by its own number for us.
const ServerPids kOtherNamespace{true, 98765, kSelf};
// The server cannot name our connection (a TCP client, or a server in a namespace below ours).
const ServerPids kUnnamed{true, 0, kSelf};
const ServerPids kNoXResource{false, 0, kSelf};

struct OwnerCase {
    const char* name;
    ServerPids server;
    uint32_t serverPid;
    std::optional<uint32_t> claimed;
    uint32_t pid;
    bool vouched;
};

class OwnerOfTest : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(OwnerOfTest, ShowsTheBestPidAndVouchesOnlyForTheServersOwnInOurNamespace) {
    const OwnerCase& c = GetParam();
    const WindowOwner owner = OwnerOf(c.server, c.serverPid, c.claimed);
    EXPECT_EQ(owner.pid, c.pid);
    EXPECT_EQ(owner.vouched, c.vouched);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OwnerOfTest,
    ::testing::Values(
        // The server's PID wins over a forged claim.
        OwnerCase{"ServerBeatsClaim", kSameNamespace, 300, 1u, 300, true},
        OwnerCase{"ServerAlone", kSameNamespace, 300, std::nullopt, 300, true},
        // A client the server names no PID for (connected over TCP): its claim, unvouched.
        OwnerCase{"ClaimWhereServerNamesNone", kSameNamespace, 0, 1u, 1, false},
        OwnerCase{"Nothing", kSameNamespace, 0, std::nullopt, 0, false},
        // Another namespace: a number there names another process here.
        OwnerCase{"OtherNamespaceHidesServerPid", kOtherNamespace, 300, 300u, 0, false},
        OwnerCase{"OtherNamespaceHidesClaim", kOtherNamespace, 0, 300u, 0, false},
        // ...except our own windows: the server names them as it names our connection.
        OwnerCase{"OtherNamespaceOwnWindow", kOtherNamespace, 98765, 7u, kSelf, true},
        OwnerCase{"UnnamedConnectionHidesAll", kUnnamed, 300, 300u, 0, false},
        OwnerCase{"UnnamedConnectionOwnsNoZero", kUnnamed, 0, std::nullopt, 0, false},
        // Without X-Resource only the claim is left: shown, never vouched for.
        OwnerCase{"NoXResourceClaim", kNoXResource, 0, 1u, 1, false},
        OwnerCase{"NoXResourceNothing", kNoXResource, 0, std::nullopt, 0, false}),
    [](const auto& info) { return info.param.name; });

TEST(ServerPidsTest, SameNamespaceOnlyWhenTheServerNamesOurConnectionWithOurPid) {
    EXPECT_TRUE(kSameNamespace.SameNamespace());
    EXPECT_FALSE(kOtherNamespace.SameNamespace());
    EXPECT_FALSE(kUnnamed.SameNamespace());
    EXPECT_FALSE((ServerPids{false, kSelf, kSelf}.SameNamespace()));
}

}  // namespace
