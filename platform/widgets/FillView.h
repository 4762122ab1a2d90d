#pragma once
// The fill surface: a widget that shows the picture of its settings (see FillSurface.h) and
// its caption in the middle. It renders again only when a setting or its size changes, and a
// repaint copies just the exposed part of the kept picture.

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/widgets/FillSurface.h"

namespace widgets {

class FillView : public QWidget {
    Q_OBJECT
  public:
    explicit FillView(QWidget* parent);

    const FillSettings& Settings() const { return settings_; }
    // Takes new settings; repaints only when they differ from the current ones.
    void SetSettings(const FillSettings& settings);

    // The picture as last shown, at device pixels (rendered now if a change is pending).
    const Picture& CurrentPicture();

    // Caption font: 16-pixel bold, red, with a raised edge.
    QFont CaptionFont() const;

    // A mouse-button press on the surface, at (x, y) in its own coordinates.
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void Render();

    FillSettings settings_;
    Picture picture_;
    QImage image_;
    bool dirty_ = true;
};

}  // namespace widgets
