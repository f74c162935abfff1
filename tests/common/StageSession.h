#pragma once
// What the window tests share: a fresh application over a clean preferences store and fresh
// globals, the stage window at the size the tests measure against, the window's close-down
// with its deferred delete, and the canvas read back as it stands on the screen.
#include "app/App.h"
#include "app/Document.h"
#include "app/PrefsStore.h"
#include "document/PlotState.h"
#include "menus/MenuBar.h"
#include "program/Program.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <initializer_list>
#include <memory>

namespace StageSession {

// The shared window state and the plot as a program starts with them.
inline void freshState() {
    PrefsStore::prefs() = ProgramPrefs();
    Document::open().pending = PendingInsert();
    Document::open().gridColumns.clear();
    Plot::current() = Plot{};
}

// The plot's input-list style whose band is `bandHeight` high: 0 no list, 125 eight lines, 130
// sub-columns, else ten lines.
inline void listStyleWithBand(int bandHeight) {
    Plot &plot = Plot::current();
    plot.listOff = bandHeight == 0;
    plot.listEightLines = bandHeight == 125;
    plot.listSubcolumns = bandHeight == 130;
}

// A new application with nothing stored and the list band `bandHeight` high.
inline std::unique_ptr<App> freshApp(int bandHeight = 153) {
    QFile::remove(PrefsStore::path());
    PrefsStore::resetForTesting();
    freshState();
    listStyleWithBand(bandHeight);
    return Program::create_app();
}

// The stage window with a 720 x 576 canvas, free to grow past the test screen's size.
inline StageWindow &roomyStage() {
    StageWindow &w = StageWindow::instance(Document::open());
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w.setStageSize(720, 576);
    return w;
}

// Closes the windows still open as their close boxes do, and lets the event loop's deferred
// deletes take them; true when every one of them is gone.
inline bool closeAndLetGo(std::initializer_list<QPointer<QWidget>> windows) {
    for (const QPointer<QWidget> &w : windows)
        if (w)
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget> &w : windows)
        if (w)
            return false;
    return true;
}

// Closes the stage window as the user would (nothing asks: the plot counts as saved) and
// lets it go, with any tool windows it left for a next one.
inline void closeStage() {
    if (StageWindow *sw = StageWindow::existing()) {
        PlotState::markSaved();
        sw->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed window goes
        StageWindow::releaseTools();
    }
}

// The application, the menu bar and the store dropped.
inline void dropApp(std::unique_ptr<App> &app) {
    app.reset();
    MenuBar::release();
    QFile::remove(PrefsStore::path());
}

// The stage window closed, then the application, the menu bar and the store dropped.
inline void closeAll(std::unique_ptr<App> &app) {
    closeStage();
    dropApp(app);
}

// The canvas as it stands on the screen (what was last painted there), pending paints done.
inline QImage canvasOnScreen(StageWindow &w) {
    // Twice: a paint may show or hide a child, whose own repaint follows.
    QApplication::processEvents();
    QApplication::processEvents();
    const QPoint at = w.stageCanvas->mapTo(&w, QPoint());
    return w.screen()
        ->grabWindow(w.winId(), at.x(), at.y(), w.stageCanvas->width(), w.stageCanvas->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// An item with `picture` placed at `r` on the plot, as part of the plot the test starts from
// (not a step to take back).
inline InstrumentPtr placeItem(const Picture &picture, QRect r, const QString &nom, bool selected = false,
                               bool truss = false) {
    auto it = std::make_shared<StageItem>();
    it->p = picture;
    it->left = r.left();
    it->top = r.top();
    it->width = r.width();
    it->height = r.height();
    it->label = nom;
    it->selected = selected;
    it->sideToSideTruss = truss;
    Plot::current().items.push_back(it);
    PlotState::rebase();
    return it;
}

// The labels of the placed items, in their order on the stage.
inline QStringList itemLabels() {
    QStringList out;
    for (const InstrumentPtr &i : Plot::current().items)
        out << i->label;
    return out;
}

inline QRgb rgb(const QImage &img, int x, int y) {
    return img.pixel(x, y) & 0xFFFFFF;
}

// Dark pixels in a rectangle of an image.
inline int darkPixels(const QImage &img, QRect r) {
    int n = 0;
    r = r.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ++n;
    return n;
}

} // namespace StageSession
