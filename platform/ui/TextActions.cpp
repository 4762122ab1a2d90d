#include "platform/ui/TextActions.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "platform/ui/Application.h"
#include "platform/ui/FindDialog.h"
#include "platform/ui/Hint.h"
#include "platform/ui/TextPane.h"

namespace ui {

TextActions::TextActions(QWidget* window) : QObject(window) {
    copyAction = new QAction(QStringLiteral("复制"), window);
    copyAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    selectAllAction = new QAction(QStringLiteral("全选"), window);
    selectAllAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    findAction = new QAction(QStringLiteral("查找..."), window);
    findAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    SetHint(findAction, QStringLiteral("Find|Finds the specified text"));
    findNextAction = new QAction(QStringLiteral("查下一个"), window);
    findNextAction->setShortcut(QKeySequence(Qt::Key_F3));
    for (QAction* action : {copyAction, selectAllAction, findAction, findNextAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    findDialog = new FindDialog(window);

    connect(copyAction, &QAction::triggered, this, Guarded([this] {
                if (auto* pane = FocusedPane()) pane->copy();
            }));
    connect(selectAllAction, &QAction::triggered, this, Guarded([this] {
                if (auto* pane = FocusedPane()) pane->selectAll();
            }));
    connect(findAction, &QAction::triggered, this, Guarded([this] {
                target_ = FocusedPane();
                findDialog->show();
                findDialog->raise();
                findDialog->activateWindow();
            }));
    connect(findNextAction, &QAction::triggered, this, Guarded([this] { FindNext(); }));
    findDialog->OnFind = [this] { FindFromDialog(); };
    pane_ = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
    findDialog->OnTextChanged = [this] { UpdateStates(); };
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // A menu that takes the keyboard (an arrow key in it) acts for the pane it was opened
        // on, so the pane keeps counting as focused while a menu has the focus, and while no
        // window of ours is active (the window still has the pane as its focused control).
        if (!now || qobject_cast<QMenu*>(now->window()) || qobject_cast<QMenuBar*>(now)) return;
        pane_ = qobject_cast<QPlainTextEdit*>(now);
        if (pane_) {
            connect(pane_, &QPlainTextEdit::selectionChanged, this, &TextActions::UpdateStates,
                    Qt::UniqueConnection);
        }
        UpdateStates();
    });
    UpdateStates();
}

QPlainTextEdit* TextActions::FocusedPane() const {
    return pane_.data();
}

QPlainTextEdit* TextActions::Target() const {
    if (auto* pane = FocusedPane()) return pane;
    return target_.data();
}

void TextActions::UpdateStates() {
    QPlainTextEdit* pane = FocusedPane();
    copyAction->setEnabled(pane && pane->textCursor().hasSelection());
    selectAllAction->setEnabled(pane != nullptr);
    findAction->setEnabled(pane != nullptr);
    findNextAction->setEnabled(!findDialog->FindText().isEmpty());
}

void TextActions::FindFromDialog() {
    findNextAction->trigger();
}

void TextActions::FindNext() {
    const QString text = findDialog->FindText();
    QPlainTextEdit* pane = Target();
    if (text.isEmpty() || !pane) return;
    QTextDocument::FindFlags flags;
    if (!findDialog->Down()) flags |= QTextDocument::FindBackward;
    if (findDialog->MatchCase()) flags |= QTextDocument::FindCaseSensitively;
    if (findDialog->WholeWord()) flags |= QTextDocument::FindWholeWords;
    // A forward search starts after the selection, a backward one before it. An info pane
    // searches its lines as written, across the breaks of its wrapping.
    auto* memo = qobject_cast<TextPane*>(pane);
    const QTextCursor found =
        memo ? memo->Find(text, flags) : pane->document()->find(text, pane->textCursor(), flags);
    if (found.isNull()) {
        Application().MessageBox(QStringLiteral("Text not found: \"%1\"").arg(text));
        return;
    }
    pane->setTextCursor(found);
}

}  // namespace ui
