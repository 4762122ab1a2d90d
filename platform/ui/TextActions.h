#pragma once
// The four standard text actions (copy, select all, find, find next) acting on the text pane
// that has the keyboard focus, with their modeless find dialog. While a menu holds the focus
// (the context menu or the main menu, after an arrow key), the pane that had it counts.

#include <QObject>
#include <QPointer>

class QAction;
class QPlainTextEdit;
class QWidget;

namespace ui {

class FindDialog;

class TextActions : public QObject {
    Q_OBJECT
  public:
    // The actions are added to `window`, so their shortcuts work anywhere in it.
    explicit TextActions(QWidget* window);

    QAction* copyAction;
    QAction* selectAllAction;
    QAction* findAction;
    QAction* findNextAction;
    FindDialog* findDialog;

    // Searches the target pane from its selection onwards with the dialog's text and options
    // and selects the match; shows "Text not found: ..." when there is none.
    void FindNext();
    // The find dialog's find-next button; executes findNextAction.
    void FindFromDialog();

    void UpdateStates();

  private:
    QPlainTextEdit* FocusedPane() const;
    QPlainTextEdit* Target() const;

    QPointer<QPlainTextEdit> pane_;    // the focused pane; kept while a menu has the focus
    QPointer<QPlainTextEdit> target_;  // the pane the find dialog was opened for
};

}  // namespace ui
