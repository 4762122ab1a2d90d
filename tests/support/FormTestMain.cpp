// Form tests run on Qt's offscreen platform whatever the caller's environment or command line
// asks for, and with no display named at all: a form test never draws on, moves the pointer
// of or sends keys to a real desktop. No modal box may block them.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // The toolkit sees the program's name only: a "-platform" argument would win over the
    // environment.
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
