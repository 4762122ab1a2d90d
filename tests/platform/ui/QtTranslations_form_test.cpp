// Qt's own words in Chinese: the message box's buttons and the tab row's scroll arrows say what
// the translations give, and a folder without them leaves Qt's English words, with no error.

#include "platform/ui/QtTranslations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Builds a new box on each call, so the text reflects the translators installed at that moment.
QString OkButtonText() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Ok)->text();
}

TEST(QtTranslationsTest, ChineseWordsWhereInstalledEnglishOtherwise) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    ASSERT_TRUE(QFile::exists(qtFolder + QStringLiteral("/qtbase_zh_CN.qm")))
        << "Qt's translations are missing (package qt6-translations-l10n)";
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const struct {
        const char* what;
        QString folder;
        bool installed;
        QString ok, scrollLeft;
    } cases[] = {
        {"Qt's folder", {}, true, QStringLiteral("确定"), QStringLiteral("向左滚动")},
        {"a folder without them", empty.path(), false, QStringLiteral("&OK"),
         QStringLiteral("Scroll Left")},
        {"a folder that is not there", empty.path() + QStringLiteral("/none"), false,
         QStringLiteral("&OK"), QStringLiteral("Scroll Left")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder stands for Qt's own folder in the first case. nullptr means nothing was
        // installed.
        QTranslator* translator = ui::InstallQtTranslations(*qApp, c.folder);
        EXPECT_EQ(translator != nullptr, c.installed);
        // The '&' mnemonic marker is removed from both sides before comparing.
        EXPECT_EQ(OkButtonText().remove(QLatin1Char('&')), QString(c.ok).remove(QLatin1Char('&')));
        EXPECT_EQ(QCoreApplication::translate("QTabBar", "Scroll Left"), c.scrollLeft);
        // Removing and deleting the translator returns Qt to English for the next case.
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

}  // namespace
