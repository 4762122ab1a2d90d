#pragma once
// Reading the real program's controls the way a screen reader does: a private session bus
// with its accessibility bus, walked with gdbus (AT-SPI).

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/E2e.h"

namespace e2e {

inline std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// The string of a gdbus reply such as "(<'text'>,)" or "('text',)", unescaped.
inline std::string ReplyString(const std::string& reply) {
    const auto open = reply.find_first_of("'\"");
    const auto close = reply.find_last_of(reply[open == std::string::npos ? 0 : open]);
    if (open == std::string::npos || close <= open) return {};
    std::string out;
    for (std::size_t i = open + 1; i < close; ++i) {
        if (reply[i] != '\\' || i + 1 == close) {
            out += reply[i];
            continue;
        }
        switch (const char c = reply[++i]) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                const unsigned code = std::stoul(reply.substr(i + 1, 4), nullptr, 16);
                i += 4;
                if (code < 0x80)
                    out += static_cast<char>(code);  // gdbus escapes control codes only
                break;
            }
            default:
                out += c;
        }
    }
    return out;
}

// A private session bus; programs started while it lives expose their controls on its
// accessibility bus.
class AccessibilityBus {
  public:
    AccessibilityBus() {
        std::istringstream out(
            e2e::Run("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null"));
        std::string pid;
        if (!std::getline(out, session_) || !std::getline(out, pid)) return;
        pid_ = std::atoi(pid.c_str());
        setenv("DBUS_SESSION_BUS_ADDRESS", session_.c_str(), 1);
        setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
        address_ = ReplyString(
            e2e::Run("gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus "
                     "--method org.a11y.Bus.GetAddress 2>/dev/null"));
    }
    ~AccessibilityBus() {
        unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (pid_ > 0) kill(pid_, SIGTERM);  // the accessibility bus launcher leaves with it
    }
    bool Ok() const { return !address_.empty(); }

    struct Node {
        std::string path, name;
    };

    // Every object of the first application on the bus, depth first.
    std::vector<Node> Tree() {
        const std::string apps = Call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                                      "org.a11y.atspi.Accessible.GetChildren");
        std::smatch m;
        if (!std::regex_search(apps, m, std::regex("'(:[0-9.]+)'"))) return {};
        app_ = m[1];
        std::vector<Node> nodes;
        Walk("/org/a11y/atspi/accessible/root", nodes, 0);
        return nodes;
    }
    std::string Description(const Node& node) {
        return ReplyString(Call(app_, node.path, "org.freedesktop.DBus.Properties.Get",
                                "org.a11y.atspi.Accessible Description"));
    }
    std::string Text(const Node& node) {
        return ReplyString(Call(app_, node.path, "org.a11y.atspi.Text.GetText", "-- 0 -1"));
    }

  private:
    std::string Call(const std::string& dest, const std::string& path, const std::string& method,
                     const std::string& args = {}) {
        return e2e::Run("gdbus call --address " + Quote(address_) + " --dest " + dest +
                        " --object-path " + path + " --method " + method + " " + args +
                        " 2>/dev/null");
    }
    void Walk(const std::string& path, std::vector<Node>& nodes, int depth) {
        // Properties.Get one at a time: this Qt crashes on Properties.GetAll.
        nodes.push_back({path, ReplyString(Call(app_, path, "org.freedesktop.DBus.Properties.Get",
                                                "org.a11y.atspi.Accessible Name"))});
        if (depth > 20) return;
        const std::string children = Call(app_, path, "org.a11y.atspi.Accessible.GetChildren");
        static const std::regex child("/org/a11y/atspi/accessible/[0-9a-z]+");
        for (auto it = std::sregex_iterator(children.begin(), children.end(), child);
             it != std::sregex_iterator(); ++it)
            Walk(it->str(), nodes, depth + 1);
    }

    std::string session_, address_, app_;
    int pid_ = -1;
};

}  // namespace e2e
