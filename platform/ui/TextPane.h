#pragma once
// Info pane: a read-only multi-line text pane with a vertical scroll bar. It keeps the
// logical lines that scanners append and shows them wrapped at its width; Lines() reads
// back exactly the displayed lines, so what the user sees is what a report copies. Copying
// and searching see the logical text, without the soft breaks of the wrapping.

#include <QPlainTextEdit>
#include <QTextDocument>
#include <string>
#include <vector>

class QMenu;

namespace ui {

class TextPane : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TextPane(QWidget* parent = nullptr);

    void Clear();
    void Add(const std::string& line);  // UTF-8
    void Add(const QString& line) { Add(line.toStdString()); }
    void SetLines(const std::vector<std::string>& lines);

    // The displayed lines, top to bottom; a final empty line is not counted.
    std::vector<std::string> Lines() const;

    // The lines as they were added, before wrapping.
    const std::vector<std::string>& LogicalLines() const { return logical_; }

    // Width of the text area in cells of the pane font (6 px each).
    int WidthInCells() const;

    // The selected text without soft breaks: what copying puts on the clipboard.
    QString SelectedText() const;
    // Searches the logical text for `text` from the selection onwards (after it, or before it
    // with FindBackward) and returns the match as a selection of the view; null when none.
    QTextCursor Find(const QString& text, QTextDocument::FindFlags flags) const;

    QMenu* PopupMenu = nullptr;  // shown on a right click when set

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

  private:
    std::vector<std::string> Wrap(const std::string& line) const;
    void Redisplay();
    void AppendPieces(const std::string& line);
    // The displayed lines as the view holds them, one block each.
    QString DrawnText() const;
    // Offsets in the logical text (displayed lines joined by line feeds, soft breaks left out)
    // and positions in the view. At a soft break, `late` picks the start of the lower line.
    int LogicalOffset(int position) const;
    int ViewPosition(int offset, bool late) const;
    QString LogicalText() const;

    std::vector<std::string> logical_;
    std::vector<std::string> displayed_;
    std::vector<bool> softBreakAfter_;  // per displayed line: the next one continues it
    int cells_ = 0;
};

// The pane font: a CJK face whose Chinese glyphs are twice as wide as its Latin ones, 12 px.
QFont PaneFont();

}  // namespace ui
