#pragma once
// The companion's announcement window: banner, header, seven pages (features, contact, honour
// roll, the lab, its programs, a public-service page, partnership) and the check box that
// stores the choice not to show the window at the next automatic start.

#include <QWidget>
#include <string>
#include <vector>

#include "platform/text/Layout.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace os {
class Files;
class Shell;
class WindowTitles;
}  // namespace os
namespace ui {
class TabbedPages;
class Panel;
class ToolButton;
}  // namespace ui

class CompanionWindow : public QWidget {
    Q_OBJECT
  public:
    // `shell` gives our own path (the settings file lies beside it) and opens the web page;
    // `files` holds the settings file; `titles` shows an empty caption as empty; `arguments`
    // are the command-line arguments after the program name; `installLayout` says where the
    // user's settings are kept (text::CompanionSettingsFile).
    CompanionWindow(os::Shell& shell, os::Files& files, os::WindowTitles& titles,
                    std::vector<std::string> arguments,
                    text::Layout installLayout = text::Layout::Portable);
    ~CompanionWindow() override;

    ui::Panel *Panel11, *Panel12, *Panel9, *Panel7, *Panel8, *Panel2, *Panel10;
    QLabel *Image3, *Image5, *Label2, *Image1;
    ui::ToolButton* SpeedButton1;
    QCheckBox* CheckBox1;
    ui::TabbedPages* PageMain;
    QWidget *TabSheet1, *TabSheet2, *TabSheet6, *TabSheet3, *TabSheet4, *TabSheet5, *TabSheet7;
    // Page 0: features.
    QPlainTextEdit* MemSoft;
    // Page 1: contact.
    ui::Panel* Panel3;
    QLabel *Label7, *Label5, *Label6, *Label3, *Label4;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    // Page 2: honour roll.
    ui::Panel* Panel6;
    QTreeWidget* ListView1;
    // Page 3: the lab.
    ui::Panel* Panel4;
    QLabel* Imagea;
    QPlainTextEdit* Memo2;
    // Page 4: the lab's programs.
    QPlainTextEdit* Memo1;
    // Page 5: public service.
    QLabel *Image2, *Label1, *Label8, *Label10, *Label11, *Label12, *Label13, *Label9;
    // Page 6: partnership.
    QPlainTextEdit* Memo3;

    // Handlers.
    void FormCreate();
    void CheckBox1Click();
    void SpeedButton1Click();
    void Label3MouseEnter();
    void Label3MouseLeave();
    void Label3Click();
    // A press on one of the dragging components; true when it starts dragging the window.
    bool Image5MouseDown(Qt::MouseButton button, bool doubleClick, const QPoint& globalPos);

    // The header text as set, each line break a CR.
    const std::string& HeaderText() const { return header_; }
    // The settings file's path: where the user's choice is written.
    const std::string& SettingsPath() const { return settingsFile_.path; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildFrame();
    void BuildFeaturePage();
    void BuildContactPage();
    void BuildHonourPage();
    void BuildLabPage();
    void BuildProgramsPage();
    void BuildPublicServicePage();
    void BuildPartnerPage();
    void SetHeaderText(std::string text);
    void HotTrack(QTreeWidgetItem* item);

    os::Shell& shell_;
    os::Files& files_;
    os::WindowTitles& titles_;
    std::vector<std::string> arguments_;
    text::UserFile settingsFile_;
    std::string header_;
    QTreeWidgetItem* hotItem_ = nullptr;
    bool dragging_ = false;  // moving the window by hand where the system cannot
    bool emptyTitleShown_ = false;
    QPoint dragOffset_;
};
