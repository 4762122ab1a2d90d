#pragma once
// The groups of the main window's outlook bar, in their order on the bar.

enum GroupIndex {
    kProcessGroup = 0,
    kDynamicGroup,
    kStaticGroup,
    kTesterGroup,
    kClassGroup,
    kHardwareGroup,
    kHelpGroup
};
