// A native Wayland client for the tests and benchmarks: opens N top-level windows titled
// "<prefix> 1" to "<prefix> N" with application id <app-id> on $WAYLAND_DISPLAY, prints
// "ready" once the compositor has shown every one of them, and runs until it is ended.
//
// Usage: wayland_windows N prefix app-id

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class Window final : public QRasterWindow {
  public:
    explicit Window(int* unshown) : unshown_(unshown) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(QRect(QPoint(), size()), Qt::darkCyan);
    }
    void exposeEvent(QExposeEvent* event) override {
        QRasterWindow::exposeEvent(event);
        if (!isExposed() || shown_) return;
        shown_ = true;
        if (--*unshown_ == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }

  private:
    int* unshown_;
    bool shown_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::atoi(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: wayland_windows N title-prefix app-id\n");
        return 2;
    }
    // A native client whatever the environment says: never through XWayland.
    qputenv("QT_QPA_PLATFORM", "wayland");
    // No decorations of Qt's own: the compositor's frame, or none, as for any native client.
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    QGuiApplication app(argc, argv);
    // Qt's Wayland platform gives this as the windows' application id.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(argv[3]));
    int unshown = std::atoi(argv[1]);
    std::vector<std::unique_ptr<Window>> windows;
    for (int i = 1, n = unshown; i <= n; ++i) {
        auto window = std::make_unique<Window>(&unshown);
        window->setTitle(QString::fromUtf8(argv[2]) + QLatin1Char(' ') + QString::number(i));
        window->resize(160, 90);
        window->show();
        windows.push_back(std::move(window));
    }
    return app.exec();
}
