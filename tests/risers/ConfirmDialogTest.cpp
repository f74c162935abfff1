// The confirm dialog: its question, Clear empties the drawing layer, Cancel and Escape
// change nothing.
#include "RiserFixture.h"
#include "document/PlotState.h"

#include "dialogs/ConfirmDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class ConfirmTest : public RiserFixture {
  protected:
    void TearDown() override {
        // A question left open is answered Cancel, which changes nothing.
        if (warnwindow *w = warnwindow::existing())
            w->PushButton2->click();
        settle();
        EXPECT_EQ(warnwindow::existing(), nullptr);
        RiserFixture::TearDown();
    }
    void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(ConfirmTest, CancelAsksAndLeavesTheDrawingLayer) {
    TA::drawing(*stage) = true;
    stage->plot.drawing.add({DrawnShape::Kind::Line, {5, 5}, {6, 6}, {}, {}});
    stage->plot.drawing.add({DrawnShape::Kind::Line, {6, 6}, {7, 7}, {}, {}});
    PlotState::markSaved();
    warnwindow &w = warnwindow::instance();
    EXPECT_EQ(w.StaticText1->text(), QStringLiteral("Clear all drawing on-stage? This cannot be undone."));
    EXPECT_EQ(w.PushButton1->text(), QStringLiteral("Clear"));
    EXPECT_EQ(w.PushButton2->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Clear Drawing"));
    w.PushButton2_Action();
    settle();
    EXPECT_EQ(warnwindow::existing(), nullptr);
    EXPECT_EQ(stage->plot.drawing.shapes.size(), 2u);
    EXPECT_FALSE(PlotState::changed());
}

TEST_F(ConfirmTest, ClearEmptiesTheDrawingLayerAndMarksTheDocumentChanged) {
    TA::drawing(*stage) = true;
    TA::bff(*stage) = Picture(20, 20);
    stage->plot.drawing.add({DrawnShape::Kind::Line, {5, 5}, {6, 6}, {}, {}});
    stage->plot.drawing.add({DrawnShape::Kind::Line, {6, 6}, {7, 7}, {}, {}});
    PlotState::markSaved();
    warnwindow::instance().PushButton1_Action();
    settle();
    EXPECT_EQ(warnwindow::existing(), nullptr);
    EXPECT_FALSE(stage->plot.drawing.hasContent);
    EXPECT_TRUE(TA::bff(*stage).isNull());
    EXPECT_TRUE(stage->plot.drawing.shapes.empty());
    EXPECT_TRUE(PlotState::changed());
}

TEST_F(ConfirmTest, ModalEscapeCancelsAndReturnAnswersNothing) {
    TA::drawing(*stage) = true;
    stage->plot.drawing.hasContent = true;
    QTimer::singleShot(0, [] {
        warnwindow *w = warnwindow::existing();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_TRUE(w->isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    warnwindow::ShowModal();
    settle();
    EXPECT_EQ(warnwindow::existing(), nullptr);
    EXPECT_TRUE(stage->plot.drawing.hasContent);
}
