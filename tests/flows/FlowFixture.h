#pragma once
// The whole program as a user runs it: the application booted and started as main() does,
// commands reached through the menu bar's actions, the stage clicked with mouse events,
// dialogs answered through the dialog seam and the event loop run (deferred deletes too).
// Nothing here deletes a window or calls a handler that the user cannot reach.
#include "app/App.h"
#include "app/PrefsStore.h"
#include "common/ProgramFixture.h"
#include "document/model/DocumentFile.h"
#include "library/PrefsWrites.h"
#include "menus/MenuBar.h"
#include "platform/CanvasControl.h"
#include "platform/Dialogs.h"
#include "program/AppEvents.h"
#include "program/Program.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// How many items the plot saved in `file` holds, read the way Open reads it.
inline int itemsIn(const QString &file) {
    const Doc::OpenedDocument doc = Doc::openDocument(file);
    return int(doc.read.plot.items.size());
}

class FlowFixture : public ProgramFixture {
  protected:
    enum SaveAnswer { Save = 0, Cancel = 1, DontSave = 2 };
    enum RevertAnswer { Revert = 0, KeepPlot = 1 };

    void SetUp() override {
        freshStore();
        ASSERT_TRUE(PrefsWrites::writeConcur(true));
        PrefsStore::resetForTesting();
        start({});
    }
    void TearDown() override { stop(); }

    static void freshStore() {
        QFile::remove(PrefsStore::path());
        PrefsStore::resetForTesting();
    }

    // A run of the program from its start, with the documents a desktop hands it.
    void start(const QStringList &documents) {
        startBeforeFirstPaint(documents);
        settle();
    }
    // The same up to the moment the stage window shows, before the event loop has run again: the
    // window has not painted yet.
    void startBeforeFirstPaint(const QStringList &documents) {
        StageSession::freshState();
        app = Program::boot();
        ASSERT_NE(app, nullptr);
        Program::startUp(*app, documents);
    }
    // The end of the run: what main() does once the event loop has ended.
    void stop() {
        if (app)
            Program::shutDown(std::move(app));
        settle();
    }

    // Chooses the entry of Open Recent at `index` (0 is the newest).
    bool chooseRecent(int index) { return trigger(MenuBar::instance().openRecentMenu()->Item(index)); }

    static StageWindow &stage() { return StageWindow::instance(Document::open()); }

    // The stage windows a user can see.
    static int visibleStageWindows() {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<StageWindow *>(w) && w->isVisible())
                ++n;
        return n;
    }

    void clickStage(QPoint p) {
        CanvasControl *canvas = stage().stageCanvas;
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent e(type, QPointF(p), canvas->mapToGlobal(QPointF(p)), Qt::LeftButton, held, {});
            QApplication::sendEvent(canvas, &e);
        }
        settle();
    }

    // A mouse event of `type` at `at` on `target`, the left button held from the press to the
    // release.
    static void mouse(QWidget *target, QEvent::Type type, QPoint at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, {});
        QApplication::sendEvent(target, &e);
    }
    // A press at (5, 5) of `target` (a curtain handle), a drag by (dx, dy) and the release.
    static void drag(QWidget *target, int dx, int dy) {
        mouse(target, QEvent::MouseButtonPress, {5, 5});
        mouse(target, QEvent::MouseMove, {5 + dx, 5 + dy});
        mouse(target, QEvent::MouseButtonRelease, {5 + dx, 5 + dy});
        settle();
    }
    // Curtain > Adjust; the curtain lowered by `depth` with its depth handle and its ends drawn
    // in by `fromRight` and `fromLeft` with theirs; Adjust again: the handles go, the curtain
    // stays as set.
    void adjustCurtainByHand(int depth, int fromRight, int fromLeft) {
        ASSERT_TRUE(choose(QStringLiteral("CurtainAdjust")));
        StageWindow &w = stage();
        drag(w.curtainDepthHandle, 0, depth);
        drag(w.curtainLeftHandle, fromLeft, 0);
        drag(w.curtainRightHandle, -fromRight, 0);
        ASSERT_TRUE(choose(QStringLiteral("CurtainAdjust")));
    }

    // Places an upright piano as the user does: Keys > Upright Piano, then a click on the floor.
    void placeUpright(QPoint at) {
        ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
        clickStage(at);
    }

    // A key pressed and let go, as the user types it: to the widget that has the keys.
    static void press(int key, const QString &text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &up);
        settle();
    }

    // Saves the plot in use under `path` through File > Save As.
    void saveAs(ScriptedDialogs &dialogs, const QString &path) {
        ASSERT_TRUE(saveAsThrough(dialogs, path));
        ASSERT_TRUE(QFile::exists(path));
    }

    void open(ScriptedDialogs &dialogs, const QString &path) { ASSERT_TRUE(openThrough(dialogs, path)); }

    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};
