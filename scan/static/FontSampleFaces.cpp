#include "scan/static/FontSampleFaces.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

QString SampleText(const QString& name) {
    return QStringLiteral("<") + name + QStringLiteral(">    Orrel Software Laboratory Orrel软件");
}

const QFont& FontSampleFaces::Face(const QString& name) {
    auto found = faces_.find(name);
    if (found == faces_.end()) {
        QFont face(name);
        face.setPixelSize(kPixelSize);
        if (QFontDatabase::writingSystems(name).contains(QFontDatabase::Symbol))
            face.setStyleStrategy(QFont::NoFontMerging);
        found = faces_.insert(name, face);
    }
    return *found;
}

int FontSampleFaces::RowHeight(const QString& name) {
    return QFontMetrics(Face(name)).size(Qt::TextSingleLine, QStringLiteral("Wg")).height() + 2;
}

void FontSampleFaces::DrawRow(QPainter& canvas, const QString& name, const QRect& rect) {
    canvas.fillRect(rect, canvas.brush());
    const QFont& face = Face(name);
    canvas.setFont(face);
    canvas.drawText(QPoint(rect.left() + 1, rect.top() + 1 + QFontMetrics(face).ascent()),
                    SampleText(name));
}
