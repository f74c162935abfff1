/*
 * Builds, shows and closes the one about box. instance() creates it on demand, shows it, runs the
 * open steps once and gives it the keys on each call. A press and release on the box closes it, as
 * do Escape, Return and Enter, while the mail label's events are caught by an event filter first
 * and open a mail instead. Closing deletes the box, so the next request builds a fresh one with
 * its sound and flags reset.
 */
#include "dialogs/AboutBox.h"

#include "catalogue/Catalogue.h"
#include "platform/Picture.h"
#include "platform/WindowFocus.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSoundEffect>
#include <QUrl>

namespace {
// Empties itself when the box is deleted, which is how instance() knows to build another.
QPointer<AboutBox> g_box;
// Shared by every box and kept after one closes. It must hold a callable function, since
// eventFilter() calls it without a check.
std::function<void(const QUrl &)> g_opener = [](const QUrl &url) { QDesktopServices::openUrl(url); };

// The banner, drawn from the canvas's top-left corner.
class BannerCanvas : public QWidget {
  public:
    BannerCanvas(QWidget *parent, Picture banner) : QWidget(parent), banner_(std::move(banner)) {
        setObjectName(QStringLiteral("bannerCanvas"));
        setFocusPolicy(Qt::NoFocus);
        // Clicks on the banner fall through to the box, so they close it like clicks on the bare
        // background.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const Picture &banner() const { return banner_; }

  protected:
    void paintEvent(QPaintEvent *) override {
        if (!banner_.isNull()) {
            QPainter g(this);
            banner_.drawOn(g, 0, 0);
        }
    }

  private:
    Picture banner_;
};

// The parent owns the label. Callers pass only the horizontal alignment, as vertical centring is
// added here.
QLabel *whiteLabel(QWidget *parent, const char *name, const QRect &r, Qt::Alignment align) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPixelSize(10); // the small system size the box was laid out for
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    return l;
}
} // namespace

void AboutBox::setUrlOpener(std::function<void(const QUrl &)> opener) {
    g_opener = std::move(opener);
}

AboutBox &AboutBox::instance() {
    if (!g_box) {
        g_box = new AboutBox();
        g_box->show();
        // Runs only for a new box, so asking for one that is already open does not replay the
        // sound.
        g_box->onOpened();
    }
    // It has nothing to type into: the box itself takes the keys that close it.
    WindowFocus::takeKeys(*g_box);
    return *g_box;
}

AboutBox *AboutBox::existing() {
    return g_box.data();
}

AboutBox::AboutBox()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Bandlayouter"));
    // Must come before the centring below, which takes half of this size from the screen's centre.
    setFixedSize(267, 138);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    mailLabel = whiteLabel(this, "mailLabel", QRect(18, 74, 217, 16), Qt::AlignHCenter);
    mailLabel->setText(QString::fromLatin1(kReportsAddress));
    mailLabel->setCursor(Qt::PointingHandCursor);
    mailLabel->installEventFilter(this);
    creditLabel = whiteLabel(this, "creditLabel", QRect(106, 91, 141, 15), Qt::AlignRight);
    creditLabel->setText(QStringLiteral("Stage plots for bands"));
    versionLabel = whiteLabel(this, "versionLabel", QRect(0, 35, 261, 38), Qt::AlignRight);
    versionLabel->setWordWrap(false);
    versionLabel->setText(QStringLiteral("v.2.9.8.2\nPlease e-mail bug reports and suggestions to"));
    // Created after the version label, so the banner lies on top where their rectangles overlap. A
    // missing picture leaves the canvas blank.
    bannerCanvas = new BannerCanvas(this, Catalogue::picture(QStringLiteral("BandlayouterBanner.png")));
    bannerCanvas->setGeometry(20, 13, 140, 43);
    bannerCanvas->setAccessibleName(QStringLiteral("Bandlayouter"));
    // The box has no title: a screen reader hears its name, and reads its words as the
    // description of the window that holds the keys.
    setAccessibleName(QStringLiteral("About Bandlayouter"));
    // Reads the label texts, so it must follow their setText calls. The version text is split at
    // its line break: section 0 gives "v.2.9.8.2", and section 1 onwards gives the request that
    // leads into the address.
    setAccessibleDescription(QStringLiteral("Bandlayouter %1. %2. %3 %4")
                                 .arg(versionLabel->text().section(QLatin1Char('\n'), 0, 0),
                                      creditLabel->text(), versionLabel->text().section(QLatin1Char('\n'), 1),
                                      mailLabel->text()));
}

void AboutBox::onOpened() {
    const QString wav = Catalogue::snd_tuning_up();
    if (!wav.isEmpty()) {
        // Owned by the box and deleted with it. With no sound file, sound_ stays null, which
        // closeEvent() allows for.
        sound_ = new QSoundEffect(this);
        sound_->setSource(QUrl::fromLocalFile(wav));
        sound_->setLoopCount(1);
        sound_->play();
    }
    // The cast holds only while bannerCanvas is the BannerCanvas made in the constructor.
    const Picture &banner = static_cast<BannerCanvas *>(bannerCanvas)->banner();
    // The height of 43 from the constructor gives way to the picture's own, while the width stays
    // 140 and cuts off a wider banner.
    if (!banner.isNull())
        bannerCanvas->resize(140, banner.height());
    for (QLabel *l : {creditLabel, mailLabel, versionLabel}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
}

void AboutBox::closeEvent(QCloseEvent *e) {
    if (sound_)
        sound_->stop();
    QWidget::closeEvent(e);
}

void AboutBox::mousePressEvent(QMouseEvent *e) {
    pressed_ = true;
    e->accept();
}

void AboutBox::mouseReleaseEvent(QMouseEvent *e) {
    e->accept();
    // A release counts only after a press that reached the box itself; one that began elsewhere
    // leaves it open.
    if (pressed_)
        close();
}

// Escape and Return close the box as its close button does, for those who use no mouse.
void AboutBox::keyPressEvent(QKeyEvent *e) {
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->accept();
        close();
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

// The mail link claims its press, so that the release outside it still opens the mail.
bool AboutBox::eventFilter(QObject *watched, QEvent *e) {
    if (watched == mailLabel) {
        if (e->type() == QEvent::MouseButtonPress) {
            // Returning true keeps the press from the box, so pressed_ stays false and using the
            // link does not close the window.
            linkPressed_ = true;
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease && linkPressed_) {
            // Cleared before the opener runs, so one press opens one mail.
            linkPressed_ = false;
            g_opener(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kReportsAddress)));
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}
