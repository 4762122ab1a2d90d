// The file menu's "隐去个人信息后另存报告...": the report from a second run of the program, so
// that the scanners do not redraw the panes the user is looking at.

#include <QDir>
#include <QFileDialog>
#include <QProcess>

#include "app/MainWindow.h"
#include "app/ReportFormats.h"
#include "platform/os/Shell.h"
#include "platform/ui/Application.h"

namespace {

QString AskWithSaveDialog(QWidget* parent) {
    return QFileDialog::getSaveFileName(
        parent, QStringLiteral("隐去个人信息后另存报告"),
        QDir::home().filePath(QStringLiteral("检测报告.html")),
        QStringLiteral("HTML 网页 (*.html *.htm);;JSON 数据 (*.json);;UTF-8 文本 (*.txt);;"
                       "GBK 文本 (*.gbk)"));
}

}  // namespace

void MainWindow::SavePrivateReport() {
    // A replacement in AskPrivateReportPath takes the dialog's place; an empty path means the user
    // cancelled, and no run is started.
    const QString path = AskPrivateReportPath ? AskPrivateReportPath() : AskWithSaveDialog(this);
    if (path.isEmpty()) return;
    QStringList arguments;
    for (const std::string& argument : report::PrivateReportArguments(path.toStdString()))
        arguments << QString::fromStdString(argument);

    // The process is parented to the window, and each outcome below calls deleteLater on it once.
    auto* run = new QProcess(this);
    run->setProcessChannelMode(QProcess::SeparateChannels);
    const auto failed = [run](const QString& why) {
        ui::Application().MessageBox(QStringLiteral("报告未能另存：") + why);
        run->deleteLater();
    };
    connect(run, &QProcess::finished, this,
            [this, run, path, failed](int code, QProcess::ExitStatus status) {
                // Only a normal exit with code 0 counts as saved; a crash or a nonzero code shows
                // the child's trimmed standard error in a box.
                if (status == QProcess::NormalExit && code == 0) {
                    SetStatusText(QStringLiteral("已隐去个人信息，报告另存为：") + path);
                    run->deleteLater();
                    return;
                }
                failed(QString::fromUtf8(run->readAllStandardError()).trimmed());
            });
    connect(run, &QProcess::errorOccurred, this, [run, failed](QProcess::ProcessError error) {
        // Only FailedToStart is handled here because Qt emits no finished signal for it; after
        // other errors finished still arrives and reports them.
        if (error == QProcess::FailedToStart) failed(run->errorString());
    });
    SetStatusText(QStringLiteral("正在另存报告..."));
    // Runs this same executable with arguments such as "--report=/home/u/r.json --private
    // --format=json". start returns at once, so the status text stays until finished.
    run->start(QString::fromStdString(provider_.shell->ExecutablePath()), arguments);
}
