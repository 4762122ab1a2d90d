#pragma once
// The main window shown over the fake provider with its static group at hand, and every move
// of the mouse pointer recorded instead of made.

#include <QApplication>
#include <QPoint>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/os/SystemInfo.h"
#include "platform/ui/Mouse.h"
#include "platform/ui/TextPane.h"
#include "scan/static/StaticGroup.h"
#include "tests/support/FormFixture.h"

class StaticFormFixture : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        ui::Mouse().SetMover([this](const QPoint& p) { moves.push_back(p); });
        BeforeShow();
        Form().show();
        QApplication::processEvents();
        group = Form().Static.get();
    }
    void TearDown() override {
        ui::Mouse().SetMover(nullptr);
        FormFixture::TearDown();
    }
    // What a test sets on the fake provider before the window is made.
    virtual void BeforeShow() {}
    // Lines of the static pane equal to `text`.
    int Count(const std::string& text) const {
        const auto lines = group->staticPane->Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    // Runs of the user report: it asks the registered owner once per run.
    int UserRuns() const { return fake.systemInfo.ownerReads; }

    StaticGroup* group = nullptr;
    std::vector<QPoint> moves;
};
