#pragma once
// The main window shown over the fake provider with its static group at hand, and every move
// of the mouse pointer recorded instead of made.

#include <QApplication>
#include <QPoint>
#include <vector>

#include "platform/vcl/Mouse.h"
#include "scan/static/StaticGroup.h"
#include "tests/support/FormFixture.h"

class StaticFormFixture : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        vcl::Mouse().SetMover([this](const QPoint& p) { moves.push_back(p); });
        BeforeShow();
        Form().show();
        QApplication::processEvents();
        group = Form().Static.get();
    }
    void TearDown() override {
        vcl::Mouse().SetMover(nullptr);
        FormFixture::TearDown();
    }
    // What a test sets on the fake provider before the window is made.
    virtual void BeforeShow() {}

    StaticGroup* group = nullptr;
    std::vector<QPoint> moves;
};
