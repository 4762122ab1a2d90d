#include "scan/static/FontSampleFaces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <iterator>

#include "platform/vcl/TMemo.h"

QString SampleText(const QString& name) {
    return QStringLiteral("<") + name + QStringLiteral(">    Orrel Software Laboratory Orrel软件");
}

FontSampleFaces::FontSampleFaces() : link_(vcl::PaneFont()) {
    link_.setPixelSize(kPixelSize);
    linkGlyphs_ = QRawFont::fromFont(link_);
    aheadTimer_.setInterval(0);
    QObject::connect(&aheadTimer_, &QTimer::timeout, [this] { FillNext(); });
}

void FontSampleFaces::DrawOn(const QPaintDevice* device) {
    device_ = device;
    link_ = QFont(link_, device);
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
        Load(name);
        if (made) break;
    }
    if (ahead_.empty()) aheadTimer_.stop();
}

const FontSampleFaces::Loaded& FontSampleFaces::Load(const QString& name) {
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
    const Loaded& loaded =
        faces_
            .emplace(name,
                     Loaded{font, QRawFont::fromFont(font), metrics.ascent(),
                            metrics.size(Qt::TextSingleLine, QStringLiteral("Wg")).height() + 2,
                            QFontDatabase::writingSystems(name).contains(QFontDatabase::Symbol),
                            recent_.begin()})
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

void FontSampleFaces::DrawRow(QPainter& canvas, const QString& name, const QRect& rect) {
    canvas.fillRect(rect, canvas.brush());
    const auto& face = Load(name);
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
