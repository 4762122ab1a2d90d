#pragma once
// A main window over the fake provider, with the message boxes recorded instead of shown.

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "app/TFormMain.h"
#include "platform/os/fake/FakeProvider.h"
#include "platform/vcl/Application.h"

struct ShownBox {
    vcl::BoxKind kind;
    QString caption;
    QString text;
};

class FormFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        vcl::Application().Title = QStringLiteral("TovikriziV2.0");
        vcl::Application().SetPresenter(
            [this](vcl::BoxKind kind, const QString& caption, const QString& text) {
                boxes.push_back({kind, caption, text});
            });
    }
    void TearDown() override {
        form.reset();
        vcl::Application().SetPresenter(nullptr);
        vcl::Application().OnHint = nullptr;
    }
    TFormMain& Form() {
        if (!form) form = std::make_unique<TFormMain>(fake.Get());
        return *form;
    }

    os::fake::FakeProvider fake;
    std::unique_ptr<TFormMain> form;
    std::vector<ShownBox> boxes;
};
