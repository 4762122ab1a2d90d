#pragma once
// Qt's own words (the message boxes' buttons, the tab rows' scroll arrows, the text fields'
// menus) in Simplified Chinese, as the rest of the interface is.

#include <QString>

class QCoreApplication;
class QTranslator;

namespace ui {

// Installs Qt's Simplified Chinese translations from `folder` (by default Qt's own translations
// folder) into `app`, which owns the returned translator. Returns null, and leaves Qt's English
// words, when they are not installed.
QTranslator* InstallQtTranslations(QCoreApplication& app, const QString& folder = {});

}  // namespace ui
