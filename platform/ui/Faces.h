#pragma once
// The Windows faces the windows are drawn with, and the Linux families that stand in for them.

#include <QFont>
#include <QString>

namespace ui {

// A font of the Windows face `face` at `pixelSize`, on the first installed family that stands in
// for it (the system's fixed font when none is). Unknown faces are asked for by name.
QFont WindowsFaceFont(const QString& face, int pixelSize);

// Makes the panes' Chinese face (the stand-in for 宋体) the application font's second family, so
// that every window's Chinese characters come from that one face. The controls' own family
// lacks them, and the face fontconfig would pick for them is another face of the same font
// file: drawn in both, the file is mapped, read and hinted once per face (about 2 MB). The two
// draw Chinese alike. Loads the whole font database.
void DrawChineseWithPaneFace();

// Without any family that draws Chinese, every text of ours shows as boxes and nothing else
// says why: says so on standard error, with the package to install. Call once, after the
// application object exists.
void WarnWithoutChineseFont(const char* program);

}  // namespace ui
