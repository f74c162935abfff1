/*
 * Keeps one splash window at a time, its opacity taken from ti at each paint, so a change of ti
 * shows only after a repaint.
 */
#include "dialogs/Splash.h"

#include "app/StageView.h"
#include "catalogue/Catalogue.h"
#include "platform/CanvasWindow.h"

#include <QPainter>
#include <QPointer>

namespace {
QPointer<Splash> g_splash;
}

Splash &Splash::instance() {
    // The pointer clears itself when a closed splash is deleted, so the next call builds a new
    // one, with ti back at 0.
    if (!g_splash)
        g_splash = new Splash();
    return *g_splash;
}

Splash *Splash::existing() {
    return g_splash.data();
}

Splash::Splash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Splash"));
    setWindowTitle(QStringLiteral("Splash"));
    setFixedSize(720, 576);
}

// On opening the splash takes the stage window's size, and sits over it.
void Splash::showEvent(QShowEvent *e) {
    QWidget::showEvent(e);
    if (StageView *w = StageView::existing()) {
        const QRect r = CanvasWindow::of(*w).widget().geometry();
        // Replaces the constructor's 720 by 576, which stands when there is no stage window.
        setFixedSize(r.size());
        move(r.topLeft());
    }
}

void Splash::paintEvent(QPaintEvent *) {
    // For example, ti 25 gives an opacity of 0.25.
    setWindowOpacity(double(ti) / 100.0);
    QPainter g(this);
    g.fillRect(rect(), Qt::black);
    const Picture pic = Catalogue::picture(QStringLiteral("splashpic.png"));
    if (!pic.isNull())
        g.drawImage(int(width() / 2.0 - pic.width() / 2.0), int(height() / 2.0 - pic.height() / 2.0),
                    pic.image());
}
