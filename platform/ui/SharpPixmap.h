#pragma once
// Pictures drawn for the screen's scale: "name@2x.png" or "name@3x.png" beside "name.png"
// where one is drawn, so a scaled screen shows the picture's own pixels, not a smoothed copy.

#include <QPixmap>
#include <QString>

namespace ui {

// "dir/name@Nx.png" for "dir/name.png" and `n`.
QString AtScalePath(const QString& path, int n);

// The picture at `path` in the version that suits `ratio` (device pixels per pixel): the
// smallest drawn scale at or above it, else the largest there is; the pixmap's device pixel
// ratio tells Qt its size on the screen.
QPixmap SharpPixmap(const QString& path, qreal ratio);

}  // namespace ui
