#pragma once
// Everything the forms ask of the operating system, one interface per data area.
// The pointers are not owned; the concrete provider (Linux or fake) keeps them alive.

namespace os {

class AppWindows;
class Mutexes;
class Processes;
class Shell;
class TopLevelWindows;

struct Provider {
    Mutexes* mutexes = nullptr;
    AppWindows* appWindows = nullptr;
    Shell* shell = nullptr;
    TopLevelWindows* topLevelWindows = nullptr;
    Processes* processes = nullptr;
};

}  // namespace os
