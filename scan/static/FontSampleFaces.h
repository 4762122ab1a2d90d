#pragma once
// The faces of the font sample list: each face made at one size for all and kept while it is
// among the recently used ones, so rows in view are drawn without looking a face up again.
// Not all are kept: with thousands of faces alive, Qt's font cache walks all of them on every
// new face. The faces of the rows around the view are loaded ahead, while the program is idle,
// so a scroll finds the rows it brings in ready; those rows are drawn ahead as well, into a
// picture of the row that the paint copies: the first drawing in a face makes Qt look up the
// face for each script of the text, which is most of a row's cost.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRawFont>
#include <QString>
#include <QTimer>
#include <deque>
#include <list>
#include <unordered_map>
#include <vector>

class QPainter;
class QRect;
class QWidget;

class FontSampleFaces {
  public:
    FontSampleFaces();

    // The widget the rows are drawn on (the list's viewport): faces are made for its
    // resolution, so drawing uses the very face that measuring loaded, on the widget and
    // ahead alike.
    void DrawOn(const QWidget* view);

    // One size for every face, standing for the face's own default height.
    static constexpr int kPixelSize = 16;
    // Faces kept: several screens of rows.
    static constexpr int kKeptFaces = 200;

    // The face named `name` at kPixelSize, alone: no other face fills in for characters it
    // lacks (DrawRow takes those from one linked face, except for a symbol face, whose own
    // symbols show).
    const QFont& Face(const QString& name);
    // Height of a sample row: the height of "Wg" in the face, plus 2 pixels.
    int RowHeight(const QString& name);
    // Fills `rect` with the canvas's brush and writes SampleText(name) in the face, in the
    // canvas's pen colour, 1 pixel right of and below the rectangle's top left corner.
    // Characters the face lacks are drawn in the linked CJK face of the panes. A row drawn
    // ahead in the same colours and size is copied instead. The colours of `usual` rows (not
    // the selected one) are those that rows drawn ahead take.
    void DrawRow(QPainter& canvas, const QString& name, const QRect& rect, bool usual = true);
    // Rows copied from a picture drawn ahead, so far.
    int RowsCopied() const { return copied_; }

    int Count() const { return static_cast<int>(faces_.size()); }
    // Whether the face is kept now.
    bool Has(const QString& name) const { return faces_.count(name) > 0; }
    // Faces made so far, a face made again after it was let go counted again.
    int Loads() const { return loads_; }

    // Makes the faces of `names`, nearest first, ahead of the paint that needs them: one per
    // turn of the event loop, so input is answered between them. A new call replaces what
    // was still to make. At most kAheadFaces are taken, so faces made ahead never push out
    // one another or the rows in view.
    void FillAhead(std::vector<QString> names);
    static constexpr int kAheadFaces = kKeptFaces / 2;
    bool Filling() const { return !ahead_.empty(); }

  private:
    // The colours and width of the last usual row: what rows drawn ahead take.
    struct RowLook {
        QColor ground, ink;
        int width = 0;
        bool operator==(const RowLook&) const = default;
    };
    struct Loaded {
        QFont font;
        QRawFont glyphs;  // the face's own glyphs, to ask which characters it has
        int ascent;
        int rowHeight;
        bool symbol;
        std::list<QString>::iterator use;  // its place in recent_
        bool own;                          // the family itself, no stand-in for it
        QImage row;                        // the row drawn ahead, in `look`
        RowLook look;
    };
    Loaded& Load(const QString& name);
    void FillNext();
    void PaintRow(QPainter& canvas, const QString& name, const Loaded& face, const QRect& rect);

    const QWidget* device_ = nullptr;
    QFont link_;
    QRawFont linkGlyphs_;
    std::unordered_map<QString, Loaded> faces_;  // nodes stay put while others come and go
    std::list<QString> recent_;                  // names, the most recently used first
    int loads_ = 0;
    int copied_ = 0;
    RowLook look_;
    std::deque<QString> ahead_;  // names still to make ahead
    QTimer aheadTimer_;
};

// "<" + name + ">    Orrel Software Laboratory Orrel软件".
QString SampleText(const QString& name);
