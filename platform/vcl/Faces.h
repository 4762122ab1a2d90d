#pragma once
// The faces the windows are described with, and the Linux families that stand in for them.

#include <QFont>
#include <QString>

namespace vcl {

// A font of the described face at `pixelSize`, on the first installed family that stands in
// for it (the system's fixed font when none is). Unknown faces are asked for by name.
QFont DescribedFont(const QString& face, int pixelSize);

}  // namespace vcl
