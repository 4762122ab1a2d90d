#include "platform/ui/TextPane.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/text/WrapText.h"
#include "platform/ui/Faces.h"

namespace ui {
namespace {

// Every character of the pane font is one cell wide, or two for a double-byte one.
constexpr int kCellPixels = 6;

// What the view shows of a displayed line: a line break inside it (CR, LF, U+2028, U+2029) is
// drawn as nothing, so it does not start a row; the line itself keeps it for its readers.
QString Drawn(const std::string& piece) {
    return QString::fromStdString(text::ReplaceInlineBreaks(piece, ""));
}

}  // namespace

QFont PaneFont() {
    return WindowsFaceFont(QStringLiteral("宋体"), 12);
}

TextPane::TextPane(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);  // we wrap ourselves, so Lines() match the view
    setFont(PaneFont());
    document()->setDocumentMargin(0);                   // the whole viewport width holds text cells
    setTabStopDistance(text::kTabCells * kCellPixels);  // where the wrap rule puts them
    setFrameShape(QFrame::StyledPanel);
    cells_ = WidthInCells();
}

int TextPane::WidthInCells() const {
    // Worked out from our own geometry rather than the viewport's, which a hidden pane only
    // updates once shown: reports are written into hidden panes too.
    int width = contentsRect().width();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    return std::max(1, width / kCellPixels);
}

std::vector<std::string> TextPane::Wrap(const std::string& line) const {
    return text::WrapLine(line, cells_);
}

void TextPane::Clear() {
    logical_.clear();
    displayed_.clear();
    softBreakAfter_.clear();
    QPlainTextEdit::clear();
}

void TextPane::AppendPieces(const std::string& line) {
    std::vector<std::string> pieces = Wrap(line);
    for (size_t i = 0; i < pieces.size(); ++i) {
        displayed_.push_back(std::move(pieces[i]));
        softBreakAfter_.push_back(i + 1 < pieces.size());
    }
}

void TextPane::Add(const std::string& line) {
    if (const int cells = WidthInCells(); cells != cells_) {
        cells_ = cells;
        Redisplay();
    }
    logical_.push_back(line);
    // Appending through the text API would reuse the empty first line of an empty document
    // and so lose leading blank lines; write each piece as a block of its own instead.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    const size_t first = displayed_.size();
    AppendPieces(line);
    for (size_t i = first; i < displayed_.size(); ++i) {
        if (i > 0) cursor.insertBlock();
        cursor.insertText(Drawn(displayed_[i]));
    }
}

void TextPane::SetLines(const std::vector<std::string>& lines) {
    // The whole text in one piece: one layout of the document, not one per line, which is
    // what a pane of ten thousand lines would cost.
    cells_ = WidthInCells();
    logical_ = lines;
    displayed_.clear();
    softBreakAfter_.clear();
    for (const auto& line : logical_) AppendPieces(line);
    setPlainText(DrawnText());
}

std::vector<std::string> TextPane::Lines() const {
    // A hidden pane gets no resize event until it is shown, so its view may still hold the
    // old width; the lines follow the width it has now.
    std::vector<std::string> lines;
    if (const int cells = WidthInCells(); cells == cells_) {
        lines = displayed_;
    } else {
        for (const auto& line : logical_)
            for (auto& piece : text::WrapLine(line, cells)) lines.push_back(std::move(piece));
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

QString TextPane::DrawnText() const {
    QString text;
    for (size_t i = 0; i < displayed_.size(); ++i) {
        if (i) text += QLatin1Char('\n');
        text += Drawn(displayed_[i]);
    }
    return text;
}

void TextPane::Redisplay() {
    displayed_.clear();
    softBreakAfter_.clear();
    for (const auto& line : logical_) AppendPieces(line);
    const int scroll = verticalScrollBar()->value();
    setPlainText(DrawnText());
    verticalScrollBar()->setValue(scroll);
}

void TextPane::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    if (const int cells = WidthInCells(); cells != cells_) {
        cells_ = cells;
        Redisplay();
    }
}

int TextPane::LogicalOffset(int position) const {
    // Each soft break before the position's line takes one position in the view and none in
    // the logical text.
    const int line = document()->findBlock(position).blockNumber();
    int soft = 0;
    for (int i = 0; i < line && i < static_cast<int>(softBreakAfter_.size()); ++i)
        soft += softBreakAfter_[i];
    return position - soft;
}

int TextPane::ViewPosition(int offset, bool late) const {
    int soft = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int line = block.blockNumber();
        const int start = block.position() - soft;  // the line's start in the logical text
        const bool continues =
            line < static_cast<int>(softBreakAfter_.size()) && softBreakAfter_[line];
        const int end = start + block.length() - 1;
        if (offset < end || (offset == end && !(continues && late)))
            return block.position() + std::max(0, offset - start);
        soft += continues;
    }
    return document()->characterCount() - 1;
}

QString TextPane::LogicalText() const {
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        text += block.text();
        const int line = block.blockNumber();
        const bool continues =
            line < static_cast<int>(softBreakAfter_.size()) && softBreakAfter_[line];
        if (block.next().isValid() && !continues) text += QLatin1Char('\n');
    }
    return text;
}

QString TextPane::SelectedText() const {
    const QTextCursor cursor = textCursor();
    const int from = LogicalOffset(cursor.selectionStart());
    const int to = LogicalOffset(cursor.selectionEnd());
    return LogicalText().mid(from, to - from);
}

QMimeData* TextPane::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(SelectedText());
    return data;
}

QTextCursor TextPane::Find(const QString& text, QTextDocument::FindFlags flags) const {
    // The same search the view's document offers, over the logical text.
    QTextDocument logical;
    logical.setPlainText(LogicalText());
    const QTextCursor cursor = textCursor();
    const int from = LogicalOffset((flags & QTextDocument::FindBackward) ? cursor.selectionStart()
                                                                         : cursor.selectionEnd());
    const QTextCursor found = logical.find(text, from, flags);
    if (found.isNull()) return {};
    QTextCursor match(document());
    match.setPosition(ViewPosition(found.selectionStart(), true));
    match.setPosition(ViewPosition(found.selectionEnd(), false), QTextCursor::KeepAnchor);
    return match;
}

void TextPane::contextMenuEvent(QContextMenuEvent* event) {
    if (PopupMenu) {
        PopupMenu->exec(event->globalPos());
    } else {
        QPlainTextEdit::contextMenuEvent(event);
    }
}

}  // namespace ui
