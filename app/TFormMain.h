#pragma once
// The main window: outlook bar with six groups, menus, context menu, text actions, status bar
// and the group dispatch. Each group's components and handlers live in a part of their own
// (the folder tells which); this class holds what the groups share, offers it to them as
// their host, and wires the calls that cross from one group to another.

#include <QMainWindow>
#include <memory>
#include <vector>

#include "app/GroupIndex.h"
#include "app/StartupReport.h"
#include "platform/os/Provider.h"
#include "platform/text/Layout.h"
#include "platform/vcl/GroupHost.h"

class QAction;
class QMenu;
class QStatusBar;

namespace packs {
class TdxfOutlookBar;
class TLMDOneInstance;
class TLMDSysInfo;
}  // namespace packs
namespace vcl {
class SingleBorder;
class TextActions;
class TPanel;
class TSpeedButton;
class TTimer;
}  // namespace vcl

class ProcessGroup;
class DynamicGroup;
class StaticGroup;
class TesterGroup;
class ClassGroup;
class HelpGroup;

class TFormMain : public QMainWindow, public vcl::GroupHost {
    Q_OBJECT
  public:
    // `oneInstance` may be null (tests); when given, its check runs once the components are
    // loaded, before FormCreate.
    // `startupReport`: FormCreate runs every scanner and writes the detection report, as the
    // program does at every start; tests of single groups leave it out and start from the
    // components' initial state.
    // `installLayout`: how the program was installed, which says where the report goes.
    TFormMain(const os::Provider& provider, packs::TLMDOneInstance* oneInstance = nullptr,
              bool startupReport = false, os::Layout installLayout = os::Layout::Portable);
    ~TFormMain() override;

    const os::Provider& Provider() const override { return provider_; }
    packs::TLMDSysInfo& SysInfo() const override { return *LMDSysInfo1; }
    os::Layout Layout() const { return layout_; }

    // Shell components.
    packs::TdxfOutlookBar* dxfOutlookBar1;
    QStatusBar* StatusBar1;
    QMenu* PopupM;
    vcl::TextActions* ActionList1;
    QAction* Refresh1;  // F5 anywhere in the window: the active group's refresh
    vcl::TTimer* Timer1;
    vcl::TTimer* Timer2;
    vcl::TTimer* Timer3;
    bool ReportFinished = false;
    std::vector<ReportStepTime> ReportTimes;  // how long each step of the start-up report took
    vcl::SingleBorder* Border;                // the fixed single border
    std::unique_ptr<packs::TLMDSysInfo> LMDSysInfo1;  // system information, from the provider

    // Menu items, named as in the menu table.
    QAction *New1, *N3, *N5, *N9, *V301, *N13, *N7, *Exit1;
    QAction *N19, *N21;
    QAction *N26, *N27, *N28, *N30, *N36;
    QAction *N31, *CPU1, *N32, *N33, *N54, *N34, *N35;
    QAction *N23, *N24;
    QAction *N18, *N39;
    QAction *rongYuB, *About1, *N41, *N55, *Liberon1, *N42, *N45, *N40, *N49, *N50, *N51, *N52,
        *N53;

    // The groups' parts.
    std::unique_ptr<ProcessGroup> Process;
    std::unique_ptr<DynamicGroup> Dynamic;
    std::unique_ptr<StaticGroup> Static;
    std::unique_ptr<TesterGroup> Tester;
    std::unique_ptr<ClassGroup> Classes;
    std::unique_ptr<HelpGroup> Help;

    // Handlers of the shell.
    void FormCreate();
    void FormShow();
    void FormResize();
    void FormClose();
    void Exit1Click();
    void New1Click();
    void N3Click();
    void N5Click();
    void N9Click();
    void N13Click();
    void N7Click();
    void N55Click();
    void dxfOutlookBar1ChangeActiveGroup();
    void About1Click();
    void rongYuBClick();
    // Runs the refresh of the active group, as its toolbar button does; the tester and the
    // help have none. Nothing while a modal box is up.
    void Refresh1Execute();

    // The host of the groups.
    void SetActiveGroup(int group) override;
    int ActiveGroup() const override;
    void SetStatusText(const QString& text) override;
    QString StatusText() const override;
    QMenu* ContextMenu() const override { return PopupM; }
    vcl::TSpeedButton* NewAboutButton(vcl::TPanel* toolbar, int left, const QString& hint) override;
    vcl::TSpeedButton* NewHelpButton(vcl::TPanel* toolbar, int left, const QString& hint,
                                     int topic) override;
    bool IsReportFinished() const override { return ReportFinished; }
    QPoint ClientToScreen(QPoint client) const override;

    // Starts the companion from our folder with `argument`, only when its file exists.
    void LaunchCompanion(const std::string& argument);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void WireGroups();
    void BuildMainMenu();
    void BuildPopupMenu();

    os::Provider provider_;
    bool startupReport_;
    os::Layout layout_;
};
