#include "app/StartupPicture.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>

#include "platform/ui/Application.h"

StartupPicture::StartupPicture(QWidget* owner)
    : QDialog(owner, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog) {
    setWindowTitle(QStringLiteral("StaPIC"));
    setFixedSize(455, 340);
    QPalette blue = palette();
    blue.setColor(QPalette::Window, Qt::blue);
    setPalette(blue);
    setAutoFillBackground(true);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 454, 340);
    // Decoded as an image, not loaded as a pixmap: QPixmap's loading would keep a copy of the
    // 600 KB of pixels in the pixmap cache long after the picture has gone.
    Image1->setPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/pictures/startup.jpg"))));
    Image1->setAccessibleName(QStringLiteral("TovikriziV2.0"));
    Image1->installEventFilter(this);
    // Centred on the desktop: (screen - size) / 2, rounded down.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move(desktop.x() + (desktop.width() - width()) / 2,
             desktop.y() + (desktop.height() - height()) / 2);
    }
}

void StartupPicture::ShowPointingHand() {
    Image1->setCursor(Qt::PointingHandCursor);
}

void StartupPicture::Image1MouseUp() {
    close();
}

bool StartupPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        ui::Dispatch([this] { Image1MouseUp(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
