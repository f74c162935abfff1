#pragma once
// The real program's windows driven as a user drives them: commands through the menu bar's
// actions, the stage through mouse and key events on its canvas, dialogs answered by a
// script, and windows closed (never deleted by hand) with the event loop run after them.
#include "app/App.h"
#include "catalogue/ViewDictionary.h"
#include "common/ProgramFixture.h"
#include "common/QStringPrinter.h"
#include "dialogs/RotateDialog.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "document/PlotState.h"
#include "document/model/DocumentFile.h"
#include "inputlist/InputListWindow.h"
#include "insert/InsertCommands.h"
#include "menus/MenuMarks.h"
#include "palettes/TextPalette.h"
#include "palettes/TextPaletteEntry.h"
#include "platform/CanvasControl.h"
#include "platform/Dialogs.h"
#include "platform/VirtualVolume.h"
#include "plot/EditHooks.h"
#include "plot/ItemLabels.h"
#include "stage/ItemDrag.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class FlowTest : public ProgramFixture {
  public:
    void SetUp() override {
        startFresh();
        // The commands the program installs as it boots: the library's placing.
        installInsertCommands(Document::open());
        ViewDictionary::setInUse(&dict);
        w = &StageWindow::instance(Document::open());
        // The load-in palette's reduction to stage scale: 0.8 of the size.
        EditHooks::standInForStageReducer([](const Picture &p) {
            return Picture(p.image().scaled(int(p.width() * 0.8), int(p.height() * 0.8)), 0);
        });
        settle();
        PlotState::markSaved(); // the plot as the test starts it is the saved one
    }
    void TearDown() override {
        ItemDrag::setRunner(nullptr);
        EditHooks::dropStageReducerStandIn();
        PlotState::markSaved();
        closeWindows({RotateDialog::existing(), TextPalette::existing()});
        ViewDictionary::setInUse(nullptr);
        dropApp();
    }

    // Every stream a Save As writes, read back from the file.
    StreamList saveAs(const QString &fileName) {
        const QString path = dir.filePath(fileName);
        EXPECT_TRUE(saveAsThrough(dialogs, path));
        StreamList out;
        const VirtualVolume v =
            VirtualVolume::open(Doc::withDocumentExtension(path), VirtualVolume::Kind::Document, true);
        for (const QString &name : v.names())
            out.emplace_back(name, v.read(name).value_or(QByteArray()));
        return out;
    }

    // An empty plot with no history: nothing placed, nothing to take back or bring back.
    void emptyPlot() {
        Plot::current().items.clear();
        EditHistory::current().clear();
    }

    // An item as a placed one: a solid picture and a label handed out by the plot.
    InstrumentPtr addItem(int left, int top, int width, int height, const QString &label,
                          QColor colour = QColor(40, 40, 40)) {
        auto it = std::make_shared<StageItem>();
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(colour);
        img.setPixel(0, 0, qRgb(200, 0, 0)); // so that mirroring shows
        it->p = Picture(img, 1);
        it->left = left;
        it->top = top;
        it->width = width;
        it->height = height;
        it->label = ItemLabels::take(w->plot, label);
        Plot::current().items.push_back(it);
        PlotState::rebase(); // part of the plot the test starts from, not a step to take back
        return it;
    }

    void mouse(QWidget *target, QEvent::Type type, QPoint p, Qt::KeyboardModifiers mods = {}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::LeftButton;
        const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        if (type == QEvent::MouseButtonPress) {
            // A click brings its window to the front and gives the clicked widget the focus.
            target->window()->activateWindow();
            if (target->focusPolicy() & Qt::ClickFocus)
                target->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
        }
        QMouseEvent e(type, QPointF(p), target->mapToGlobal(QPointF(p)), b, held, mods);
        QApplication::sendEvent(target, &e);
    }
    void press(QPoint p, Qt::KeyboardModifiers m = {}) {
        mouse(w->stageCanvas, QEvent::MouseButtonPress, p, m);
    }
    void release(QPoint p, Qt::KeyboardModifiers m = {}) {
        mouse(w->stageCanvas, QEvent::MouseButtonRelease, p, m);
    }
    void click(QPoint p, Qt::KeyboardModifiers m = {}) {
        press(p, m);
        release(p, m);
        settle();
    }
    void doubleClick(QPoint p) {
        click(p);
        mouse(w->stageCanvas, QEvent::MouseButtonDblClick, p);
        release(p);
        settle();
    }
    // Shift toggles the selection of the item under the pointer.
    void select(const InstrumentPtr &item) { click(ink(item), Qt::ShiftModifier); }
    // A point of the stage on which the item shows (white is see-through).
    static QPoint ink(const InstrumentPtr &item) {
        for (int y = 0; y < item->p.height(); ++y)
            for (int x = 0; x < item->p.width(); ++x)
                if (!item->p.isPureWhite(x, y))
                    return QPoint(item->left + x, item->top + y);
        return QPoint(item->left, item->top);
    }
    // The item's resize grip dragged by (dx, dy) in two moves, as a hand drags it.
    void dragGrip(const InstrumentPtr &it, int dx, int dy) {
        const QPoint grip(it->left + it->width - 5, it->top + it->height - 5);
        press(grip);
        mouse(w->stageCanvas, QEvent::MouseMove, grip + QPoint(dx / 2, dy / 2));
        mouse(w->stageCanvas, QEvent::MouseMove, grip + QPoint(dx, dy));
        release(grip + QPoint(dx, dy));
        settle();
    }
    // Presses on `from`, moves past the drag distance and drops at `to` on the canvas.
    void dragItem(QPoint from, QPoint to, Qt::KeyboardModifiers m = {}) {
        ItemDrag::setRunner([this, to](QDrag &d) {
            w->stageCanvas->DropObject(d.mimeData(), w->stageCanvas, {}, to.x(), to.y());
        });
        press(from, m);
        mouse(w->stageCanvas, QEvent::MouseMove, from + QPoint(20, 20), m);
        ItemDrag::setRunner(nullptr);
        release(to);
        settle();
    }
    // Ziviziveve > Stage > Create: a floor in the middle, width x depth feet, not kept.
    // `beforeOk` runs as the size sheet is about to be confirmed.
    void createFloor(int width, int depth, const std::function<void()> &beforeOk = {}) {
        if (!choose("StageCreate"))
            return;
        if (StageAlignSheet *chooser = shown<StageAlignSheet>())
            clickWidget(chooser->acceptButton);
        settle();
        if (StageSizeSheet *size = shown<StageSizeSheet>()) {
            if (beforeOk)
                beforeOk();
            size->widthField->setText(QString::number(width));
            size->depthField->setText(QString::number(depth));
            clickWidget(size->acceptButton);
        }
        settle();
        if (StageSaveSheet *save = shown<StageSaveSheet>())
            clickWidget(save->rejectButton); // Don't Save
        settle();
    }
    // Curtain > Backdrop, Wings and Adjust, then the depth handle dragged down by `dy`.
    void hangCurtainLower(int dy) {
        ASSERT_TRUE(choose("CurtainBackdrop"));
        ASSERT_TRUE(choose("CurtainWings"));
        ASSERT_TRUE(choose("CurtainAdjust"));
        dragDepthHandle(dy);
    }
    void dragDepthHandle(int dy) {
        mouse(w->curtainDepthHandle, QEvent::MouseButtonPress, {12, 5});
        mouse(w->curtainDepthHandle, QEvent::MouseMove, {12, 5 + dy});
        mouse(w->curtainDepthHandle, QEvent::MouseButtonRelease, {12, 5 + dy});
        settle();
    }
    void key(int k, Qt::KeyboardModifiers m = {}) {
        QKeyEvent e(QEvent::KeyPress, k, m);
        QApplication::sendEvent(w->stageCanvas, &e);
        settle();
    }
    static void clickWidget(QWidget *target, QPoint p = {5, 5}) {
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(p), target->mapToGlobal(QPointF(p)),
                         Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(target, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(p), target->mapToGlobal(QPointF(p)),
                       Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(target, &up);
        settle();
    }

    // The text palette through Edit > Add Text: text typed into its entry and OK pressed.
    TextPalette &armText(const QString &text) {
        EXPECT_TRUE(choose("EditAddText"));
        TextPalette &palette = *TextPalette::existing();
        palette.textplace1->setPlainText(text);
        palette.acceptButton->click();
        settle();
        return palette;
    }
    InstrumentPtr placeText(const QString &text, QPoint at) {
        armText(text);
        click(at);
        return Plot::current().items.empty() ? nullptr : Plot::current().items.back();
    }

    static QStringList labels() { return StageSession::itemLabels(); }

    // The stage in front with the keys, so that Edit > Undo and Redo act on the plot rather than
    // on a text field of another window.
    void focusStage() {
        w->activateWindow();
        // The window system makes it the active window in its own time: a tool window that a
        // closing sheet handed the keys to (the text palette) may come to the front after the
        // request, and would own the Edit menu.
        for (int waited = 0; QApplication::activeWindow() != w && waited < 2000; waited += 10) {
            QTest::qWait(10);
            w->activateWindow();
        }
        w->stageCanvas->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // Window > Input List (the free-text kind), shown.
    InputListWindow &listWindow() {
        if (!MenuMarks::checked("windowInputList")) {
            EXPECT_TRUE(choose("windowInputList"));
        }
        InputListWindow *list = InputListWindow::existing();
        EXPECT_NE(list, nullptr);
        EXPECT_TRUE(list && list->isVisible());
        return *list;
    }
    // Typed at the end of the free-text list, line by line.
    void type(const QString &text) {
        InputListWindow &list = listWindow();
        list.listText->setFocus();
        list.listText->moveCursor(QTextCursor::End);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(list.listText, Qt::Key_Return);
            QTest::keyClicks(list.listText, lines[i]);
        }
        settle();
    }

    QTemporaryDir dir;
    ViewDictionary dict;
    ScriptedDialogs dialogs;
    StageWindow *w = nullptr;
};
