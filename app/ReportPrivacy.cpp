/*
 * Makes a copy of a report with what identifies the user or the machine hidden. Each marked fact
 * first has the part between its kept prefix and suffix replaced by a marker. Then every
 * whole-word mention of the home folder, the user name and the host name is replaced in every
 * fact, whether the fact was marked or not. The copy comes back with no marks left and
 * privateHidden set, so the writers only ever see finished text.
 */
#include "app/ReportPrivacy.h"

#include <cctype>
#include <string_view>

namespace report {
namespace {

const char* WhatIsHidden(Hidden hidden) {
    switch (hidden) {
        case Hidden::UserName:
            return "用户名";
        case Hidden::HostName:
            return "计算机名";
        case Hidden::UserFolder:
            return "用户文件夹";
        case Hidden::VolumeSerial:
            return "磁盘序列号";
        case Hidden::Serial:
            return "序列号";
        case Hidden::WindowTitle:
            return "窗口标题";
        case Hidden::SecretValue:
            return "机密内容";
        case Hidden::Address:
            return "网络地址";
        case Hidden::None:
            break;
    }
    return "";
}

// Underscores and hyphens count as part of a name, so with the user name "root", "root-old" and
// "root_2" are not treated as mentions of it.
bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

// Replaces every mention of `name` in `text` that stands as a word of its own: a longer name
// or path that contains it is another one.
void ReplaceMentions(std::string& text, const std::string& name, const std::string& marker) {
    if (name.empty()) return;
    size_t from = 0;
    while ((from = text.find(name, from)) != std::string::npos) {
        const size_t end = from + name.size();
        // Example: with the name "bob", "C:\Users\bob2" is left alone because '2' follows, while
        // "bob\Desktop" is replaced because a backslash is not a name character.
        const bool word = (from == 0 || !IsNameCharacter(text[from - 1])) &&
                          (end == text.size() || !IsNameCharacter(text[end]));
        if (!word) {
            from = end;
            continue;
        }
        text.replace(from, name.size(), marker);
        // The search resumes after the inserted marker, so the marker's own text is never
        // searched.
        from += marker.size();
    }
}

}  // namespace

std::string HiddenMarker(Hidden hidden) {
    return std::string("〔已隐去：") + WhatIsHidden(hidden) + "〕";
}

Report WithoutPrivateFacts(Report report, const PrivateNames& names) {
    for (Section& section : report.sections) {
        for (Fact& fact : section.facts) {
            if (fact.hidden != Hidden::None &&
                fact.keepBefore + fact.keepAfter <= fact.text.size()) {
                fact.text = fact.text.substr(0, fact.keepBefore) + HiddenMarker(fact.hidden) +
                            fact.text.substr(fact.text.size() - fact.keepAfter);
            }
            // The home folder first: it holds the user's name.
            ReplaceMentions(fact.text, names.homeFolder, HiddenMarker(Hidden::UserFolder));
            ReplaceMentions(fact.text, names.userName, HiddenMarker(Hidden::UserName));
            ReplaceMentions(fact.text, names.hostName, HiddenMarker(Hidden::HostName));
            // Every fact comes out unmarked, so applying this twice cannot hide the same part
            // again.
            fact.hidden = Hidden::None;
        }
    }
    report.privateHidden = true;
    return report;
}

}  // namespace report
