#pragma once
// Reading the real program's controls the way a screen reader does: a private session bus
// with its accessibility bus (AT-SPI), read by one client connection for the whole test.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class AccessibilityBus {
  public:
    // Starts a session bus of its own; programs started while the object lives expose their
    // controls on its accessibility bus. The session's own bus is back when the object goes.
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // False when no accessibility bus came up (at-spi2-core missing).
    bool Ok() const;

    struct Node {
        std::string path, name;
    };
    // Every object of the first application on the bus with its accessible name, read level
    // by level: all requests of a level go out before their answers are read.
    std::vector<Node> Tree();
    // The accessible description and the whole text of a node of the last tree read; empty
    // when it has none.
    std::string Description(const Node& node);
    std::string Text(const Node& node);
    // Where a node of the last tree read stands on the screen; nothing when it does not say.
    struct Extents {
        int x = 0, y = 0, width = 0, height = 0;
    };
    std::optional<Extents> ScreenExtents(const Node& node);
    // Whether a node of the last tree read is on the screen now (its state "showing").
    bool Showing(const Node& node);
    // Whether a node of the last tree read can take the keyboard focus (state "focusable").
    bool Focusable(const Node& node);
    // The role of a node of the last tree read, as AT-SPI names it ("push button", "label").
    std::string Role(const Node& node);

  private:
    // The state set of a node: bit n of word n / 32 stands for AT-SPI state n.
    std::vector<unsigned> States(const Node& node);

    struct Client;
    std::unique_ptr<Client> client_;
    int daemonPid_ = -1;
    std::string sessionBus_;  // the address this bus stands in for
};

}  // namespace e2e
