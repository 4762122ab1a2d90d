#pragma once
// The companion's announcement window: banner, header, seven pages (features, contact, honour
// roll, the lab, its programs, a public-service page, partnership) and the check box that
// stores the choice not to show the window at the next automatic start.

#include <QWidget>
#include <array>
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

    ui::Panel *sideStrip, *rightStrip, *body, *headerPanel, *footerPanel, *closeFrame, *pagesFrame;
    QLabel *sidePicture, *banner, *headerLabel, *motto;
    ui::ToolButton* closeButton;
    QCheckBox* dontShowAgain;
    ui::TabbedPages* pages;
    QWidget *featuresPage, *contactPage, *honourPage, *labPage, *programsPage, *publicServicePage,
        *partnerPage;
    // Page 0: features.
    QPlainTextEdit* featureText;
    // Page 1: contact.
    ui::Panel* contactPanel;
    QLabel *supportCaption, *qqCaption, *mailCaption, *webLink, *invitation;
    QLineEdit *qqField, *qqGroupField, *supportMail, *labMail, *authorMail;
    // Page 2: honour roll.
    ui::Panel* honourHeading;
    QTreeWidget* honourList;
    // Page 3: the lab.
    ui::Panel* labHeading;
    QLabel* labPicture;
    QPlainTextEdit* labText;
    // Page 4: the lab's programs.
    QPlainTextEdit* programsText;
    // Page 5: public service.
    QLabel *earthPicture, *earthSlogan;
    std::array<QLabel*, 6> verseLines{};  // the verse at the lower right, top to bottom
    // Page 6: partnership.
    QPlainTextEdit* partnerText;

    // Handlers.
    void FormCreate();
    void DontShowAgainToggled();
    void CloseClicked();
    void WebLinkEntered();
    void WebLinkLeft();
    void OpenWebPage();
    // A press on one of the dragging components; true when it starts dragging the window.
    bool DragPressed(Qt::MouseButton button, bool doubleClick, const QPoint& globalPos);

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
