#pragma once
// The start-up picture: a borderless, always-on-top window with the product picture.

#include <QDialog>

class QLabel;

class StartupPicture : public QDialog {
    Q_OBJECT
  public:
    explicit StartupPicture(QWidget* owner);

    QLabel* picture;

    // Releasing any mouse button over the picture closes the window.
    void PictureClicked();
    // Gives the picture its pointing hand. Called once the picture is on the screen: loading
    // the shape from the cursor theme would otherwise delay the picture itself.
    void ShowPointingHand();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
