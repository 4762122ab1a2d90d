#pragma once
// Everything the forms ask of the operating system, one interface per data area.
// The pointers are not owned; the concrete provider (Linux or fake) keeps them alive.

namespace os {

class AppWindows;
class Mutexes;
class Shell;
class SystemInfo;

struct Provider {
    Mutexes* mutexes = nullptr;
    AppWindows* appWindows = nullptr;
    Shell* shell = nullptr;
    SystemInfo* systemInfo = nullptr;
};

}  // namespace os
