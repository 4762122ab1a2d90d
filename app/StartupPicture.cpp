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
    // Screen readers read the box by the menu item that shows it, not by its window title.
    setAccessibleName(QStringLiteral("启动申明"));
    setFixedSize(455, 340);
    QPalette blue = palette();
    blue.setColor(QPalette::Window, Qt::blue);
    setPalette(blue);
    setAutoFillBackground(true);
    picture = new QLabel(this);
    picture->setGeometry(0, 0, 454, 340);
    // Decoded as an image, not loaded as a pixmap: QPixmap's loading would keep a copy of the
    // 600 KB of pixels in the pixmap cache long after the picture has gone.
    picture->setPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/pictures/startup.jpg"))));
    picture->setAccessibleName(QStringLiteral("TovikriziV2.0"));
    picture->installEventFilter(this);
    // Centred on the desktop: (screen - size) / 2, rounded down.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move(desktop.x() + (desktop.width() - width()) / 2,
             desktop.y() + (desktop.height() - height()) / 2);
    }
}

void StartupPicture::ShowPointingHand() {
    picture->setCursor(Qt::PointingHandCursor);
}

void StartupPicture::PictureClicked() {
    close();
}

bool StartupPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picture && event->type() == QEvent::MouseButtonRelease) {
        ui::Dispatch([this] { PictureClicked(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
