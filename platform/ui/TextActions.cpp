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
    EditCopy1 = new QAction(QStringLiteral("复制"), window);
    EditCopy1->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    EditSelectAll1 = new QAction(QStringLiteral("全选"), window);
    EditSelectAll1->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    SearchFind1 = new QAction(QStringLiteral("查找..."), window);
    SearchFind1->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    SetHint(SearchFind1, QStringLiteral("Find|Finds the specified text"));
    SearchFindNext1 = new QAction(QStringLiteral("查下一个"), window);
    SearchFindNext1->setShortcut(QKeySequence(Qt::Key_F3));
    for (QAction* action : {EditCopy1, EditSelectAll1, SearchFind1, SearchFindNext1}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    findDialog = new FindDialog(window);

    connect(EditCopy1, &QAction::triggered, this, Guarded([this] {
                if (auto* pane = FocusedPane()) pane->copy();
            }));
    connect(EditSelectAll1, &QAction::triggered, this, Guarded([this] {
                if (auto* pane = FocusedPane()) pane->selectAll();
            }));
    connect(SearchFind1, &QAction::triggered, this, Guarded([this] {
                target_ = FocusedPane();
                findDialog->show();
                findDialog->raise();
                findDialog->activateWindow();
            }));
    connect(SearchFindNext1, &QAction::triggered, this, Guarded([this] { FindNext(); }));
    findDialog->OnFind = [this] { SearchFind1FindDialogFind(); };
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
    EditCopy1->setEnabled(pane && pane->textCursor().hasSelection());
    EditSelectAll1->setEnabled(pane != nullptr);
    SearchFind1->setEnabled(pane != nullptr);
    SearchFindNext1->setEnabled(!findDialog->FindText().isEmpty());
}

void TextActions::SearchFind1FindDialogFind() {
    SearchFindNext1->trigger();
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
