// Entry of Vantrel: start-up picture, single-instance guard, title, main window, message loop.

#include <QApplication>
#include <QIcon>
#include <QThread>
#include <memory>

#include "app/TFormMain.h"
#include "app/TStaPIC.h"
#include "platform/os/AppWindows.h"
#include "platform/os/Shell.h"
#include "platform/os/linux/LinuxProvider.h"
#include "platform/packs/TLMDOneInstance.h"
#include "platform/text/Paths.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/X11Display.h"

int main(int argc, char** argv) {
    if (!vcl::RequireX11Display("Vantrel", argc, argv)) return 1;
    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/cpu.png")));
    os::linux_::LinuxProvider linux;
    const os::Provider& provider = linux.Get();

    // The mutex is named after our own file name, so renamed copies run side by side.
    packs::TLMDOneInstance OneIne1(*provider.mutexes, *provider.appWindows,
                                   os::FileNameOf(provider.shell->ExecutablePath()));
    try {
        auto staPic = std::make_unique<TStaPIC>(nullptr);
        staPic->show();
        QCoreApplication::processEvents();  // map and paint it now: the sleep handles no events
        staPic->repaint();
        QThread::msleep(1000);

        vcl::Application().Title = QStringLiteral("TovikriziV2.0");
        provider.appWindows->SetTitle(vcl::Application().Title.toStdString());

        TFormMain formMain(provider, &OneIne1, /*startupReport=*/true);
        staPic.reset();
        formMain.show();
        formMain.activateWindow();  // without a window manager nobody else gives it the keyboard
        return qapp.exec();
    } catch (const std::exception& e) {
        vcl::Application().ShowException(QString::fromUtf8(e.what()));
        return 0;
    }
}
