// Drawing mode and its palette as a window manager treats them: the palette closed by its
// close button or close key, and a plot opened over one in drawing mode. Whatever ends the
// mode, the palette, the Window > Draw mark and the stage agree afterwards.
#include "FlowFixture.h"
#include "app/Document.h"
#include "document/PlotState.h"
#include "menus/CommandDispatch.h"

#include "palettes/DrawingPalette.h"
#include "palettes/TextPalette.h"
#include "palettes/TextPaletteEntry.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

class DrawingModeFlow : public FlowFixture {
  protected:
    // A press, a drag and a release where the user sees the stage: the event goes to the
    // topmost widget at that point (the drawing layer while it lies over the stage).
    void mouse(QEvent::Type type, QPoint at) {
        QWidget *canvas = stage().stageCanvas;
        QWidget *target = canvas->childAt(at);
        if (!target)
            target = canvas;
        const QPoint local = target->mapFrom(canvas, at);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(local), target->mapToGlobal(QPointF(local)), Qt::LeftButton, held, {});
        QApplication::sendEvent(target, &e);
    }
    void drag(QPoint from, QPoint to) {
        mouse(QEvent::MouseButtonPress, from);
        mouse(QEvent::MouseMove, (from + to) / 2);
        mouse(QEvent::MouseMove, to);
        mouse(QEvent::MouseButtonRelease, to);
        settle();
    }
    // The shapes in the drawing layer.
    int shapes() { return int(stage().plot.drawing.shapes.size()); }

    static bool drawTicked() { return menuItem("WindowDrawWindow")->action()->isChecked(); }
    static bool paletteShown() {
        return DrawingPalette::existing() && DrawingPalette::existing()->isVisible();
    }

    // Out of drawing mode, all of it: the mark, the palette, the layer over the stage.
    void expectOutOfDrawingMode() {
        EXPECT_FALSE(stage().isDrawing());
        EXPECT_FALSE(drawTicked());
        EXPECT_FALSE(paletteShown());
        EXPECT_FALSE(stage().drawingLayer->isVisible());
    }
    // In drawing mode over the window on screen, with a palette that leads out of it.
    void expectInDrawingMode() {
        EXPECT_TRUE(stage().isDrawing());
        EXPECT_TRUE(drawTicked());
        ASSERT_TRUE(paletteShown());
        EXPECT_EQ(DrawingPalette::existing()->parentWidget(), &stage());
        EXPECT_TRUE(stage().drawingLayer->isVisible());
    }
    // Drawing mode on, with a line drawn to show that it draws.
    void drawALine() {
        ASSERT_TRUE(choose(QStringLiteral("WindowDrawWindow")));
        expectInDrawingMode();
        DrawingPalette::existing()->RadioLine->click();
        const int before = shapes();
        drag({100, 60}, {300, 60});
        ASSERT_EQ(shapes(), before + 1);
    }
    // After the mode has ended: the stage takes clicks again and the mode comes back whole.
    void expectStageAndModeWork() {
        const int before = shapes();
        drag({100, 100}, {300, 100});
        EXPECT_EQ(shapes(), before) << "a drag on the stage draws nothing out of drawing mode";

        const std::size_t items = Plot::current().items.size();
        EXPECT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
        drag({500, 200}, {500, 200});
        EXPECT_EQ(Plot::current().items.size(), items + 1) << "an armed item is placed";

        ASSERT_TRUE(choose(QStringLiteral("WindowDrawWindow")));
        expectInDrawingMode();
        DrawingPalette::existing()->RadioRectangle->click();
        drag({100, 220}, {250, 300});
        EXPECT_EQ(shapes(), before + 1) << "drawing mode draws again";
        DrawingPalette::existing()->donebutton->click();
        settle();
        expectOutOfDrawingMode();
    }
};

// The window manager's close button and close key send the palette a close; one that offers a
// minimise button anyway minimises it. Either leaves drawing mode as Done does.
TEST_F(DrawingModeFlow, TheWindowManagerPuttingThePaletteAwayEndsDrawingModeAsDoneDoes) {
    struct Case {
        const char *name;
        void (*putAway)(QWidget &);
    };
    const Case cases[] = {
        {"close", [](QWidget &w) { w.close(); }},
        {"minimise", [](QWidget &w) { w.setWindowState(w.windowState() | Qt::WindowMinimized); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        drawALine();
        c.putAway(*DrawingPalette::existing());
        settle();
        expectOutOfDrawingMode();
        expectStageAndModeWork();
        EXPECT_FALSE(DrawingPalette::existing()->isMinimized());
    }
}

TEST_F(DrawingModeFlow, APlotOpenedOverOneInDrawingModeOpensOutOfIt) {
    ScriptedDialogs dialogs;
    const QString plotA = path(QStringLiteral("A.bnx"));
    placeUpright(QPoint(600, 150));
    saveAs(dialogs, plotA);
    // The load-in palette, shown by the insert, is a tool window that goes on to the next stage.
    QPointer<QWidget> loadIn;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("LoadInWindow") && w->isVisible())
            loadIn = w;
    ASSERT_FALSE(loadIn.isNull());

    drawALine();
    ASSERT_TRUE(PlotState::changed());
    QPointer<StageWindow> old(&stage());

    dialogs.answers = {DontSave};
    open(dialogs, plotA);
    ASSERT_TRUE(old.isNull()) << "the plot is open in a new stage window";
    EXPECT_EQ(visibleStageWindows(), 1);
    expectOutOfDrawingMode();
    EXPECT_EQ(shapes(), 0) << "the opened plot has no drawing";
    ASSERT_FALSE(loadIn.isNull());
    EXPECT_TRUE(loadIn->isVisible());
    EXPECT_EQ(loadIn->parentWidget(), &stage());

    expectStageAndModeWork();
    ASSERT_FALSE(loadIn.isNull());
    EXPECT_TRUE(loadIn->isVisible());
}

// In drawing mode the catalogue's items are off: every submenu over nothing but disabled items is
// off too, at every depth (Amps > Guitar > Marshall > w/ Head, More > Music Stand > Big Band, ...),
// and every one that opens holds something to choose. Out of drawing mode they open again.
TEST_F(DrawingModeFlow, SubmenusOverNothingEnabledAreOffInDrawingMode) {
    // The heads of the menu bar, top menus aside, with whether anything below them is enabled.
    const auto heads = [] {
        std::vector<std::pair<MenuItem *, bool>> out;
        const std::function<bool(MenuItem *)> walk = [&](MenuItem *item) {
            if (!item->menu())
                return item->Enabled() && item->Visible() && !item->isSeparator();
            bool below = false;
            for (int i = 0; i < item->Count(); ++i)
                below = walk(item->Item(i)) || below;
            out.emplace_back(item, below);
            return item->Enabled() && item->Visible();
        };
        for (MenuItem *top : MenuBar::instance().topMenus())
            for (int i = 0; i < top->Count(); ++i)
                walk(top->Item(i));
        return out;
    };
    for (const bool drawing : {true, false}) {
        SCOPED_TRACE(drawing ? "drawing" : "not drawing");
        ASSERT_TRUE(choose(QStringLiteral("WindowDrawWindow")));
        ASSERT_EQ(stage().isDrawing(), drawing);
        CommandDispatch::enableMenuItems();
        int offs = 0;
        for (const auto &[head, below] : heads()) {
            EXPECT_EQ(head->Enabled(), below) << head->Name().toStdString();
            offs += head->Enabled() ? 0 : 1;
        }
        for (const char *name :
             {"MarshallwHead", "MarshallSpeakerCabs", "PeopleBassist", "MusicStandBigBand"})
            EXPECT_EQ(menuItem(name)->Enabled(), !drawing) << name;
        if (drawing) {
            EXPECT_GT(offs, 20);
        }
    }
}

// Drawing mode keeps no history of its own: a shape drawn is a step of the plot's history like
// a piano placed, Undo and Redo reach it in drawing mode and out of it, and a shape drawn after
// an Undo ends what Redo could bring back, as any new action does.
TEST_F(DrawingModeFlow, ShapesAreStepsOfThePlotsOneHistory) {
    placeUpright(QPoint(500, 300));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    drawALine();
    DrawingPalette::existing()->RadioRectangle->click();
    drag({100, 220}, {250, 300});
    ASSERT_EQ(shapes(), 2);

    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(shapes(), 1) << "the rectangle taken back";
    ASSERT_TRUE(choose("EditRedo"));
    EXPECT_EQ(shapes(), 2);
    ASSERT_TRUE(choose("EditUndo"));
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(shapes(), 0);
    EXPECT_EQ(Plot::current().items.size(), 1u) << "the piano stays until its own step";
    EXPECT_TRUE(enabled("EditRedo"));

    drag({100, 400}, {300, 420});
    ASSERT_EQ(shapes(), 1);
    EXPECT_FALSE(enabled("EditRedo")) << "the shapes undone are gone once another is drawn";

    // Out of drawing mode the same history goes on back: the shape, then the piano.
    ASSERT_TRUE(choose(QStringLiteral("WindowDrawWindow")));
    expectOutOfDrawingMode();
    stage().stageCanvas->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(shapes(), 0);
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_TRUE(Plot::current().items.empty());
}

// A click of an outline tool that never moves draws nothing and changes nothing Save writes: the
// plot stays as saved, whichever tool is chosen.
TEST_F(DrawingModeFlow, AClickThatDrawsNothingLeavesThePlotAsSaved) {
    drawALine();
    ScriptedDialogs dialogs;
    saveAs(dialogs, path(QStringLiteral("Drawn.bnx")));
    ASSERT_FALSE(PlotState::changed());
    for (QRadioButton *tool :
         {DrawingPalette::existing()->RadioLine, DrawingPalette::existing()->RadioRectangle,
          DrawingPalette::existing()->RadioCircle}) {
        SCOPED_TRACE(tool->objectName().toStdString());
        tool->click();
        mouse(QEvent::MouseButtonPress, {400, 300});
        mouse(QEvent::MouseButtonRelease, {400, 300});
        settle();
        EXPECT_EQ(shapes(), 1);
        EXPECT_FALSE(PlotState::changed());
    }
}

// While the stage draws, Edit > Add Text is off, from the menu and from its key, and nothing is
// armed for a press that draws; once drawing mode ends it arms a text block that a click places.
TEST_F(DrawingModeFlow, AddTextIsOffWhileTheStageDraws) {
    drawALine();
    EXPECT_FALSE(choose(QStringLiteral("EditAddText")));
    stage().activateWindow();
    stage().drawingLayer->setFocus();
    settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    settle();
    EXPECT_EQ(TextPalette::existing(), nullptr) << "the key does not open the text palette";
    EXPECT_FALSE(Document::open().pending.placing_note());
    const std::size_t items = Plot::current().items.size();
    const int before = shapes();
    drag({100, 140}, {300, 160});
    EXPECT_EQ(shapes(), before + 1) << "a press in drawing mode draws";
    EXPECT_EQ(Plot::current().items.size(), items);

    DrawingPalette::existing()->donebutton->click();
    settle();
    expectOutOfDrawingMode();
    ASSERT_TRUE(choose(QStringLiteral("EditAddText")));
    TextPalette *palette = TextPalette::existing();
    ASSERT_NE(palette, nullptr);
    QTest::keyClicks(palette->textplace1, QStringLiteral("FOH"));
    palette->acceptButton->click();
    settle();
    drag({400, 200}, {400, 200});
    ASSERT_EQ(Plot::current().items.size(), items + 1);
    EXPECT_TRUE(Plot::current().items.back()->note);
    EXPECT_EQ(Plot::current().items.back()->message, QStringLiteral("FOH"));
}
