#pragma once
// A panel with the component library's bevels and an optional centred caption.

#include <QFrame>

class QVBoxLayout;

namespace ui {

enum class Bevel { None, Lowered, Raised };

class Panel : public QFrame {
    Q_OBJECT
  public:
    explicit Panel(QWidget* parent, Bevel inner = Bevel::Lowered, const QString& caption = {});

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetBevel(Bevel inner);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString caption_;
};

// The 27-pixel toolbar panel at the top of a group (lowered inner bevel); its buttons are
// placed at fixed left positions by their owners.
Panel* NewToolbarPanel(QWidget* group);

// A group's page of the outlook bar, made into `page`: its parts stack top to bottom, edge to
// edge, in the returned layout.
QVBoxLayout* NewGroupPage(QWidget*& page);

}  // namespace ui
