#pragma once
// The faces of the font sample list: each face made once at one size for all and kept, so a
// row is measured and drawn without looking the face up again.

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>

class QPainter;
class QRect;

class FontSampleFaces {
  public:
    FontSampleFaces();

    // One size for every face, standing for the face's own default height.
    static constexpr int kPixelSize = 16;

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

  private:
    struct Loaded {
        QFont font;
        QRawFont glyphs;  // the face's own glyphs, to ask which characters it has
        int ascent;
        int rowHeight;
        bool symbol;
    };
    const Loaded& Load(const QString& name);

    QFont link_;
    QRawFont linkGlyphs_;
    QHash<QString, Loaded> faces_;
};

// "<" + name + ">    Orrel Software Laboratory Orrel软件".
QString SampleText(const QString& name);
