#pragma once
// The canvas of a window: a pen, move-to and line-to, and filled rectangles, drawn into a kept
// picture of the window at once and shown by repainting only the strip each stroke changed.
// Strokes are not kept across other repaints: any part of the window that repaints for
// another reason (a window closing above it, a child hiding) returns to the ground colour.
// Coordinates are the window's device pixels, whatever the scale factor: a one-pixel line is
// one pixel of the monitor.

#include <QImage>
#include <QObject>
#include <QRegion>

#include "platform/widgets/LineCanvas.h"

class QPainter;
class QWidget;

namespace widgets {

enum class PenStyle { psSolid, psClear };  // psClear draws nothing

class LiveCanvas : public QObject {
    Q_OBJECT
  public:
    // Draws over `window`, whose paintEvent must call Paint(); the ground is `ground`.
    LiveCanvas(QWidget* window, Rgb ground);

    struct {
        Rgb Color = clBlack;
        PenStyle Style = PenStyle::psSolid;
    } Pen;

    void MoveTo(int x, int y);
    // A one-pixel line from the pen position to (x, y), without its end pixel; the pen moves
    // to (x, y).
    void LineTo(int x, int y);
    void FillRect(Rect r, Rgb colour);

    // What the window shows where nothing covers it.
    const Picture& Pixels();

    // For the window's paint event: parts of `region` that no stroke changed since the last
    // paint return to the ground colour; then `region` is shown.
    void Paint(QPainter& painter, const QRegion& region);

  private:
    void Fit();  // a picture of the window's size, all ground, when the size changed
    void Changed(const std::vector<Rect>& strip);
    qreal Ratio() const;

    QWidget* window_;
    Rgb ground_;
    Picture picture_;
    QImage image_;   // shares picture_'s buffer
    QRegion drawn_;  // strips changed since the last paint
    Point pen_;
};

}  // namespace widgets
