#pragma once
// The about box: a small black floating window with the banner, the version, a request for
// reports with the support address as a mail link, and a credit line. It plays the
// tuning-up sound while it is open.
#include <QWidget>
#include <functional>

class QLabel;
class QSoundEffect;
class QUrl;

class AboutBox : public QWidget {
    Q_OBJECT
  public:
    // The address that bug reports and suggestions go to.
    static constexpr const char *kReportsAddress = "bugs@bandlayouter.invalid";

    // The open about box, or a new one, built and shown (its open steps run once); either way
    // in front, holding the keys.
    static AboutBox &instance();
    static AboutBox *existing();

    QLabel *mailLabel = nullptr;     // the mail link
    QLabel *creditLabel = nullptr;   // the credit line
    QLabel *versionLabel = nullptr;  // version and request
    QWidget *bannerCanvas = nullptr; // the banner
    QSoundEffect *sound() const { return sound_; }

    // Hands "mailto:" and the address to the system (tests replace it).
    static void setUrlOpener(std::function<void(const QUrl &)> opener);

  protected:
    AboutBox();
    void onOpened();
    void closeEvent(QCloseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

  private:
    QSoundEffect *sound_ = nullptr;
    bool pressed_ = false;
    bool linkPressed_ = false;
};
