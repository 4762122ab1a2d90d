/*
 * Each test starts with the application title fixed and a presenter that appends every box to
 * `boxes`. The window is built over the fake provider on the first Form() call. TearDown destroys
 * the window before it unhooks the presenter and the hint callback.
 */
#pragma once
// A main window over the fake provider, with the message boxes recorded instead of shown.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "app/MainWindow.h"
#include "platform/os/fake/FakeProvider.h"
#include "platform/ui/Application.h"

struct ShownBox {
    ui::BoxKind kind;
    QString caption;
    QString text;
};

class FormFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        ui::Application().Title = QStringLiteral("TovikriziV2.0");
        ui::Application().SetPresenter(
            [this](ui::BoxKind kind, const QString& caption, const QString& text) {
                boxes.push_back({kind, caption, text});
            });
    }
    void TearDown() override {
        form.reset();
        ui::Application().SetPresenter(nullptr);
        ui::Application().OnHint = nullptr;
    }
    // Built on the first call, so a test can prepare `fake` before the window is constructed;
    // later calls return the same window.
    MainWindow& Form() {
        if (!form) form = std::make_unique<MainWindow>(fake.Get());
        return *form;
    }

    os::fake::FakeProvider fake;
    std::unique_ptr<MainWindow> form;
    std::vector<ShownBox> boxes;
};
