#pragma once
// The report with what identifies the user or the machine hidden: each marked fact's private
// part, and every other mention of the user's name, the machine's name and the home folder,
// replaced by one marker that says what was hidden.

#include <string>

#include "app/ReportModel.h"

namespace report {

// What this run knows to be private wherever it shows up; an empty one is not looked for.
struct PrivateNames {
    std::string userName;
    std::string hostName;
    std::string homeFolder;
};

// The marker for `hidden`: "〔已隐去：用户名〕" and the like.
std::string HiddenMarker(Hidden hidden);

Report WithoutPrivateFacts(Report report, const PrivateNames& names);

}  // namespace report
