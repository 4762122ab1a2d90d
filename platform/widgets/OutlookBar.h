#pragma once
// The outlook bar: one group shown at a time, every group reachable by its header strip.
// Horizontally, headers are vertical strips with the caption written top to bottom; the
// strips up to and including the active group stand at the left, the later ones at the
// right, and the active group's content fills the space between, inside a one-pixel frame.

#include <QAbstractButton>
#include <QWidget>
#include <functional>
#include <vector>

namespace widgets {

// A header strip; its text is the group caption (screen readers read it).
class OutlookHeader : public QAbstractButton {
    Q_OBJECT
  public:
    OutlookHeader(const QString& caption, QWidget* parent);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class OutlookBar : public QWidget {
    Q_OBJECT
  public:
    explicit OutlookBar(QWidget* parent);

    // Adds a group with `caption` whose content is `content` (reparented); returns its index.
    int AddGroup(const QString& caption, QWidget* content);
    int GroupCount() const { return static_cast<int>(groups_.size()); }
    QWidget* Group(int index) const { return groups_.at(index).content; }
    OutlookHeader* Header(int index) const { return groups_.at(index).header; }

    int ActiveGroup() const { return active_; }
    // Makes `index` the active group. On a real change, and only once loading has finished,
    // raises OnChangeActiveGroup afterwards; otherwise only the headers are repainted. When the
    // focus was in the bar, the new group's first control gets it.
    void SetActiveGroup(int index);

    // Marks the end of loading; changes before it raise no event.
    void Loaded() { loaded_ = true; }

    // Places the strips and gives every group the content size, laid out, hidden ones too.
    void LayOut();

    // Width of one header strip: the text height of "Wg" in the header font plus 8 pixels.
    int HeaderWidth() const;
    // The space between the strips: a one-pixel frame around the active group's content.
    QRect ContentFrame() const;

    std::function<void()> OnChangeActiveGroup;
    // Raised after the bar has laid out its groups for a new size.
    std::function<void()> OnResize;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // Gives the focus to the first control of `group` that takes it from the keyboard.
    void FocusFirstControl(QWidget* group);

    struct Entry {
        OutlookHeader* header;
        QWidget* content;
    };
    std::vector<Entry> groups_;
    int active_ = -1;
    bool loaded_ = false;
};

}  // namespace widgets
