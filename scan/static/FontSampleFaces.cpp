#include "scan/static/FontSampleFaces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QWidget>
#include <iterator>

#include "platform/ui/TextPane.h"

QString SampleText(const QString& name) {
    return QStringLiteral("<") + name + QStringLiteral(">    Orrel Software Laboratory Orrel软件");
}

FontSampleFaces::FontSampleFaces() : link_(ui::PaneFont()) {
    link_.setPixelSize(kPixelSize);
    linkGlyphs_ = QRawFont::fromFont(link_);
    aheadTimer_.setInterval(0);
    QObject::connect(&aheadTimer_, &QTimer::timeout, [this] { FillNext(); });
}

void FontSampleFaces::DrawOn(const QWidget* view) {
    device_ = view;
    link_ = QFont(link_, view);
    faces_.clear();
    recent_.clear();
    ahead_.clear();
    aheadTimer_.stop();
}

void FontSampleFaces::FillAhead(std::vector<QString> names) {
    if (names.size() > static_cast<std::size_t>(kAheadFaces)) names.resize(kAheadFaces);
    ahead_.assign(std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
    if (ahead_.empty()) {
        aheadTimer_.stop();
    } else if (!aheadTimer_.isActive()) {
        aheadTimer_.start();
    }
}

void FontSampleFaces::FillNext() {
    // Faces already kept only move up among the recent ones; one new face a turn.
    while (!ahead_.empty()) {
        const QString name = std::move(ahead_.front());
        ahead_.pop_front();
        const bool made = !Has(name);
        Loaded& face = Load(name);
        // Only a face of its own is drawn ahead: for a family that is not installed, a painter
        // on the list picks the stand-in from the list's own font, one on a picture from none.
        const bool drawn = face.own && look_.width > 0 && (face.look != look_ || face.row.isNull());
        if (drawn) {
            // At the device's pixel ratio, so that copying it is a copy of pixels.
            const qreal ratio = device_ ? device_->devicePixelRatioF() : 1.0;
            face.row = QImage(QSize(look_.width, face.rowHeight) * ratio, QImage::Format_RGB32);
            face.row.setDevicePixelRatio(ratio);
            face.look = look_;
            QPainter canvas(&face.row);
            canvas.setBrush(look_.ground);
            canvas.setPen(look_.ink);
            PaintRow(canvas, name, face, QRect(0, 0, look_.width, face.rowHeight));
        }
        if (made || drawn) break;
    }
    if (ahead_.empty()) aheadTimer_.stop();
}

FontSampleFaces::Loaded& FontSampleFaces::Load(const QString& name) {
    if (auto found = faces_.find(name); found != faces_.end()) {
        recent_.splice(recent_.begin(), recent_, found->second.use);
        return found->second;
    }
    // "Default" is no family: it stands for the face the program's own font resolved to
    // (already loaded). Looking the name up would make Qt search every installed font.
    QFont named(name == QLatin1String("Default") ? QFontInfo(QGuiApplication::font()).family()
                                                 : name);
    named.setPixelSize(kPixelSize);
    // Without merging Qt does not search every installed font for the characters a face
    // lacks, which takes most of a second on a machine with thousands of fonts.
    named.setStyleStrategy(QFont::NoFontMerging);
    // A painter that gets a font made for another resolution copies it and loads the face
    // anew, and loading a face costs a search among all fonts.
    const QFont font = device_ ? QFont(named, device_) : named;
    const QFontMetrics metrics(font, device_);
    ++loads_;
    recent_.push_front(name);
    // Which characters the face has is asked of its own character map: asking its metrics
    // would load a face for every script of the sample, each looked up among all fonts.
    Loaded& loaded =
        faces_
            .emplace(name,
                     Loaded{font, QRawFont::fromFont(font), metrics.ascent(),
                            metrics.size(Qt::TextSingleLine, QStringLiteral("Wg")).height() + 2,
                            QFontDatabase::writingSystems(name).contains(QFontDatabase::Symbol),
                            recent_.begin(),
                            name == QLatin1String("Default") ||
                                QFontInfo(font).family().compare(name, Qt::CaseInsensitive) == 0,
                            QImage(), RowLook()})
            .first->second;
    if (faces_.size() > kKeptFaces) {
        faces_.erase(recent_.back());
        recent_.pop_back();
    }
    return loaded;
}

const QFont& FontSampleFaces::Face(const QString& name) {
    return Load(name).font;
}

int FontSampleFaces::RowHeight(const QString& name) {
    return Load(name).rowHeight;
}

void FontSampleFaces::DrawRow(QPainter& canvas, const QString& name, const QRect& rect,
                              bool usual) {
    const Loaded& face = Load(name);
    const RowLook look{canvas.brush().color(), canvas.pen().color(), rect.width()};
    if (!face.row.isNull() && face.look == look && rect.height() == face.rowHeight &&
        canvas.brush().style() == Qt::SolidPattern) {
        canvas.drawImage(rect.topLeft(), face.row);
        ++copied_;
        return;
    }
    if (usual) look_ = look;
    PaintRow(canvas, name, face, rect);
}

void FontSampleFaces::PaintRow(QPainter& canvas, const QString& name, const Loaded& face,
                               const QRect& rect) {
    canvas.fillRect(rect, canvas.brush());
    const QPoint start(rect.left() + 1, rect.top() + 1 + face.ascent);
    const QString text = SampleText(name);
    canvas.setFont(face.font);
    if (face.symbol) {  // its own glyphs for everything
        canvas.drawText(start, text);
        return;
    }
    // Characters the face lacks come from the one linked face, as a Chinese system links a
    // CJK face to Latin ones; runs of characters are drawn in the face that has them.
    const QFontMetrics inFace(face.font), inLink(link_);
    int x = start.x();
    qsizetype runStart = 0;
    bool runInFace = true;
    auto flush = [&](qsizetype end) {
        if (end <= runStart) return;
        const QString run = text.mid(runStart, end - runStart);
        canvas.setFont(runInFace ? face.font : link_);
        canvas.drawText(QPoint(x, start.y()), run);
        x += (runInFace ? inFace : inLink).horizontalAdvance(run);
    };
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = text.at(i).isHighSurrogate() && i + 1 < text.size()
                               ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                               : text.at(i).unicode();
        const bool has = face.glyphs.supportsCharacter(c) || !linkGlyphs_.supportsCharacter(c);
        if (has != runInFace) {
            flush(i);
            runStart = i;
            runInFace = has;
        }
        i += c > 0xFFFF ? 2 : 1;
    }
    flush(text.size());
}
