#pragma once
// The static group: a tab row above one text pane and the seven reports.

#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/CpuInfo.h"
#include "scan/static/FontSampleFaces.h"

class QPainter;
class QRect;
class QWidget;
namespace widgets {
class GroupHost;
}
namespace ui {
class ListBox;
class TextPane;
class Panel;
class ToolButton;
class TabRow;
}  // namespace ui

class StaticGroup : public QObject {
    Q_OBJECT
  public:
    explicit StaticGroup(widgets::GroupHost& host);

    QWidget* page;
    ui::Panel* toolbar;
    ui::ToolButton *userButton, *cpuButton, *drivesButton, *fontsButton, *fontMapButton,
        *printersButton, *timeZoneButton, *aboutButton, *helpButton;
    ui::TabRow* reportTabs;
    ui::TextPane* staticPane;
    ui::ListBox* fontSamples;
    // The processor record; each processor report refreshes it.
    widgets::CpuInfo ProcessorInfo;

    int TabIndex() const;

    // How a static scanner ends: the line-by-line reports scroll the pane to the top and click
    // twice on its scroll bar; the list reports only point at the pane (or at fontSamples).
    enum class PaneEnd { ScrollAndClick, PointOnly, PointAtList };

    // The convention every static scanner follows: hide fontSamples, select `tab` (a real change
    // runs the tab's scanner once, nested, through ReportTabClicked), empty staticPane, run
    // `write`, then end as `end` says. An exception from `write` leaves the lines written so far
    // and skips the ending.
    void RunStaticScan(int tab, PaneEnd end, const std::function<void()>& write);

    // Moves the pointer to (pane left + pane width + 55, pane top + 25), the pane's place in
    // its group taken as a point of the main window's client area, and clicks `clicks` times
    // there inside our own pane. Only once the startup report has finished.
    void PointAtPane(QWidget* pane, int clicks);

    void ReportTabClicked();
    void ShowUserReport();
    void ShowCpuReport();
    void ShowDriveReport();
    void ShowFontList();
    void ShowPrinterList();
    void ShowTimeReport();
    void ShowFontSamples();
    int FontSampleHeight(int index);
    void DrawItem(QPainter& canvas, int index, const QRect& rect);
    void FontSampleChosen();
    // After a paint of rows `first` to `last`: the faces of the rows around them are made
    // ahead, while the program is idle.
    void FontSamplesPainted(int first, int last);
    const FontSampleFaces& SampleFaces() const { return faces_; }

  private:
    // The font list and the printer list, sorted as the group shows them; the printers are
    // asked for once and kept for the run.
    std::vector<std::string> FontList();
    const std::vector<std::string>& PrinterList();

    widgets::GroupHost& host_;
    FontSampleFaces faces_;
    std::optional<std::vector<std::string>> printers_;
};
