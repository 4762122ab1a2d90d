/*
 * Builds a modeless find dialog whose owner reads and sets the search text and options through the
 * getters and setters, and learns of user actions through the OnFind and OnTextChanged callbacks,
 * either of which may be left empty. The Find Next button is enabled only while the search text is
 * not empty, and Cancel only closes the dialog.
 */
#include "platform/ui/FindDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/Application.h"

namespace ui {

FindDialog::FindDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("查找"));
    setModal(false);

    auto* label = new QLabel(QStringLiteral("查找内容(&N):"), this);
    text_ = new QLineEdit(this);
    // The &N mnemonic in the label moves focus to the line edit.
    label->setBuddy(text_);
    wholeWord_ = new QCheckBox(QStringLiteral("全字匹配(&W)"), this);
    matchCase_ = new QCheckBox(QStringLiteral("区分大小写(&C)"), this);
    auto* direction = new QGroupBox(QStringLiteral("方向"), this);
    up_ = new QRadioButton(QStringLiteral("向上(&U)"), direction);
    down_ = new QRadioButton(QStringLiteral("向下(&D)"), direction);
    // Down is the starting direction. The two radio buttons share the group box as parent, so Qt's
    // auto-exclusivity unchecks one when the other is checked, and SetDown relies on that.
    down_->setChecked(true);
    auto* directionRow = new QHBoxLayout(direction);
    directionRow->addWidget(up_);
    directionRow->addWidget(down_);

    auto* findNext = new QPushButton(QStringLiteral("查找下一个(&F)"), this);
    // As the default button, it is pressed by Enter in the line edit.
    findNext->setDefault(true);
    findNext->setEnabled(false);
    auto* cancel = new QPushButton(QStringLiteral("取消"), this);

    auto* textRow = new QHBoxLayout;
    textRow->addWidget(label);
    textRow->addWidget(text_);
    auto* optionRow = new QHBoxLayout;
    auto* checks = new QVBoxLayout;
    checks->addWidget(wholeWord_);
    checks->addWidget(matchCase_);
    optionRow->addLayout(checks);
    optionRow->addWidget(direction);
    auto* left = new QVBoxLayout;
    left->addLayout(textRow);
    left->addLayout(optionRow);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(findNext);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* all = new QHBoxLayout(this);
    all->addLayout(left);
    all->addLayout(buttons);

    // SetFindText also emits textChanged, so setting the text from code enables the button and
    // calls OnTextChanged too.
    connect(text_, &QLineEdit::textChanged, this, [this, findNext](const QString& t) {
        findNext->setEnabled(!t.isEmpty());
        if (OnTextChanged) OnTextChanged();
    });
    connect(findNext, &QPushButton::clicked, this, [this] {
        Dispatch([this] {
            if (OnFind) OnFind();
        });
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

QString FindDialog::FindText() const {
    return text_->text();
}
void FindDialog::SetFindText(const QString& text) {
    text_->setText(text);
}
bool FindDialog::Down() const {
    return down_->isChecked();
}
void FindDialog::SetDown(bool down) {
    (down ? down_ : up_)->setChecked(true);
}
bool FindDialog::MatchCase() const {
    return matchCase_->isChecked();
}
void FindDialog::SetMatchCase(bool on) {
    matchCase_->setChecked(on);
}
bool FindDialog::WholeWord() const {
    return wholeWord_->isChecked();
}
void FindDialog::SetWholeWord(bool on) {
    wholeWord_->setChecked(on);
}

}  // namespace ui
