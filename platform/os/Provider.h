#pragma once
// Everything the forms ask of the operating system, one interface per data area.
// The pointers are not owned; the concrete provider (Linux or fake) keeps them alive.

namespace os {

class AppWindows;
class Clock;
class Cpu;
class DesktopSettings;
class Drives;
class Environment;
class Files;
class Hardware;
class Locale;
class Fonts;
class IntervalTimers;
class Memory;
class Mutexes;
class NativeWindows;
class Pointer;
class Printers;
class Processes;
class Processors;
class Random;
class Shell;
class TimeZone;
class TopLevelWindows;
class WindowTree;
class SystemInfo;
class WindowTitles;

struct Provider {
    Mutexes* mutexes = nullptr;
    AppWindows* appWindows = nullptr;
    Shell* shell = nullptr;
    TopLevelWindows* topLevelWindows = nullptr;
    NativeWindows* nativeWindows = nullptr;
    Processes* processes = nullptr;
    Memory* memory = nullptr;
    Environment* environment = nullptr;
    Processors* processors = nullptr;
    SystemInfo* systemInfo = nullptr;
    DesktopSettings* desktopSettings = nullptr;
    Clock* clock = nullptr;
    Files* files = nullptr;
    Cpu* cpu = nullptr;
    Pointer* pointer = nullptr;
    Drives* drives = nullptr;
    Random* random = nullptr;
    TimeZone* timeZone = nullptr;
    Locale* locale = nullptr;
    Printers* printers = nullptr;
    Fonts* fonts = nullptr;
    WindowTree* windowTree = nullptr;
    WindowTitles* windowTitles = nullptr;
    IntervalTimers* intervalTimers = nullptr;
    Hardware* hardware = nullptr;
};

}  // namespace os
