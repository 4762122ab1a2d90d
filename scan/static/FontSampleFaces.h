#pragma once
// The faces of the font sample list: each face made at one size for all and kept while it is
// among the recently used ones, so rows in view are drawn without looking a face up again.
// Not all are kept: with thousands of faces alive, Qt's font cache walks all of them on every
// new face. The faces of the rows around the view are loaded ahead, while the program is idle,
// so a scroll finds the rows it brings in ready.

#include <QFont>
#include <QRawFont>
#include <QString>
#include <QTimer>
#include <deque>
#include <list>
#include <unordered_map>
#include <vector>

class QPaintDevice;
class QPainter;
class QRect;

class FontSampleFaces {
  public:
    FontSampleFaces();

    // The device the rows are drawn on (the list's viewport): faces are made for its
    // resolution, so drawing uses the very face that measuring loaded.
    void DrawOn(const QPaintDevice* device);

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
    // Characters the face lacks are drawn in the linked CJK face of the panes.
    void DrawRow(QPainter& canvas, const QString& name, const QRect& rect);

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
    struct Loaded {
        QFont font;
        QRawFont glyphs;  // the face's own glyphs, to ask which characters it has
        int ascent;
        int rowHeight;
        bool symbol;
        std::list<QString>::iterator use;  // its place in recent_
    };
    const Loaded& Load(const QString& name);
    void FillNext();

    const QPaintDevice* device_ = nullptr;
    QFont link_;
    QRawFont linkGlyphs_;
    std::unordered_map<QString, Loaded> faces_;  // nodes stay put while others come and go
    std::list<QString> recent_;                  // names, the most recently used first
    int loads_ = 0;
    std::deque<QString> ahead_;  // names still to make ahead
    QTimer aheadTimer_;
};

// "<" + name + ">    Orrel Software Laboratory Orrel软件".
QString SampleText(const QString& name);
