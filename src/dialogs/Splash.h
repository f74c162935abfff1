#pragma once
// The splash: a borderless black window the size of the stage window, showing the splash
// picture centred, fading out over about a second while the views load.
#include <QWidget>

class Splash : public QWidget {
    Q_OBJECT
  public:
    static Splash &instance();
    static Splash *existing();
    int ti = 0; // fade step: 100 opaque .. 0 invisible

  protected:
    Splash();
    void showEvent(QShowEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
};
