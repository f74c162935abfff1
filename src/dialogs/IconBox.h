#pragma once
// The logo box that the program's dialogs show beside their message: the logo, and the
// caution sign over it while the revert question is up.
#include <QPixmap>
#include <QWidget>

class IconBox : public QWidget {
    Q_OBJECT
  public:
    explicit IconBox(QWidget *parent = nullptr);
    // A box placed in its dialog at (left, top), 64 x 64 unless given.
    IconBox(QWidget *parent, int left, int top, int width = 64, int height = 64);
    // What the box shows now, as a picture (message boxes use it as their icon).
    static QPixmap picture(QSize size = QSize(64, 64));

    // While one lives (the revert question is up), the logo bears the caution sign.
    class Caution {
      public:
        Caution();
        ~Caution();
        Caution(const Caution &) = delete;
        Caution &operator=(const Caution &) = delete;

      private:
        bool before_;
    };
    static bool cautionShown();

  protected:
    void paintEvent(QPaintEvent *e) override;
};
