// The confirm dialog: its question, Clear empties the drawing layer, Cancel and Escape
// change nothing.
#include "RiserFixture.h"
#include "document/PlotState.h"

#include "dialogs/ConfirmDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Answers the dialog's question through its handlers, buttons or keys and then reads the drawing
// layer of the fixture's stage. The dialog is a single shared object that existing() finds without
// creating and that goes away by a deferred delete, so settle() has to run before a test may
// expect existing() to be null. Where a test calls ShowModal(), the call blocks until the question
// is answered, so the keys are queued on a timer beforehand.
class ConfirmTest : public RiserFixture {
  protected:
    void TearDown() override {
        // A question left open is answered Cancel, which changes nothing.
        if (ConfirmDialog *w = ConfirmDialog::existing())
            w->rejectButton->click();
        // The click above merely schedules the deletion, so it is carried out here before the base
        // class takes the stage down.
        settle();
        EXPECT_EQ(ConfirmDialog::existing(), nullptr);
        RiserFixture::TearDown();
    }
    // A null receiver means the pending deletes of every object. The tests do not return to an
    // outer event loop, which would otherwise carry them out.
    void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(ConfirmTest, CancelAsksAndLeavesTheDrawingLayer) {
    TA::drawing(*stage) = true;
    stage->plot.drawing.add({DrawnShape::Kind::Line, {5, 5}, {6, 6}, {}, {}});
    stage->plot.drawing.add({DrawnShape::Kind::Line, {6, 6}, {7, 7}, {}, {}});
    // Marked saved after the shapes are added, so a change seen later comes from the dialog and
    // not from this setup.
    PlotState::markSaved();
    ConfirmDialog &w = ConfirmDialog::instance();
    EXPECT_EQ(w.messageLabel->text(), QStringLiteral("Clear all drawing on-stage? This cannot be undone."));
    EXPECT_EQ(w.acceptButton->text(), QStringLiteral("Clear"));
    EXPECT_EQ(w.rejectButton->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Clear Drawing"));
    w.onCancelClicked();
    settle();
    EXPECT_EQ(ConfirmDialog::existing(), nullptr);
    EXPECT_EQ(stage->plot.drawing.shapes.size(), 2u);
    EXPECT_FALSE(PlotState::changed());
}

TEST_F(ConfirmTest, ClearEmptiesTheDrawingLayerAndMarksTheDocumentChanged) {
    TA::drawing(*stage) = true;
    // A picture that is not null, so that isNull() after Clear proves it was dropped.
    TA::bff(*stage) = Picture(20, 20);
    stage->plot.drawing.add({DrawnShape::Kind::Line, {5, 5}, {6, 6}, {}, {}});
    stage->plot.drawing.add({DrawnShape::Kind::Line, {6, 6}, {7, 7}, {}, {}});
    PlotState::markSaved();
    ConfirmDialog::instance().onClearClicked();
    settle();
    EXPECT_EQ(ConfirmDialog::existing(), nullptr);
    EXPECT_FALSE(stage->plot.drawing.hasContent);
    EXPECT_TRUE(TA::bff(*stage).isNull());
    EXPECT_TRUE(stage->plot.drawing.shapes.empty());
    EXPECT_TRUE(PlotState::changed());
}

// Return presses the button that has the keys: Cancel when the question opens, Clear once
// the user has tabbed to it; Escape cancels.
TEST_F(ConfirmTest, ReturnPressesTheFocusedButtonAndEscapeCancels) {
    TA::drawing(*stage) = true;
    stage->plot.drawing.hasContent = true;
    // The order matters: Cancel leaves hasContent true for the second pass, while Clear, run
    // first, would leave nothing for Cancel to preserve.
    for (const bool tabToClear : {false, true}) {
        SCOPED_TRACE(tabToClear);
        // Fires inside the event loop of ShowModal() below, once the dialog exists.
        QTimer::singleShot(0, [tabToClear] {
            ConfirmDialog *w = ConfirmDialog::existing();
            ASSERT_NE(w, nullptr);
            w->activateWindow();
            // A widget has the keyboard focus only in an active window; before that focusWidget()
            // may be null.
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            EXPECT_EQ(QApplication::focusWidget(), w->rejectButton);
            if (tabToClear)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            // A question the keys left open fails the test rather than waiting for ever.
            QTimer::singleShot(3000, w, [w] {
                // The dialog is this timer's context, so its deletion cancels the timer and no
                // late failure reaches the next pass.
                ADD_FAILURE() << "Return left the question open";
                w->rejectButton->click();
            });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        ConfirmDialog::ShowModal();
        settle();
        EXPECT_EQ(ConfirmDialog::existing(), nullptr);
        EXPECT_EQ(stage->plot.drawing.hasContent, !tabToClear);
    }
    // The Clear pass emptied the layer, so Escape needs content again to leave alone.
    stage->plot.drawing.hasContent = true;
    QTimer::singleShot(0, [] {
        ConfirmDialog *w = ConfirmDialog::existing();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    ConfirmDialog::ShowModal();
    settle();
    EXPECT_EQ(ConfirmDialog::existing(), nullptr);
    EXPECT_TRUE(stage->plot.drawing.hasContent);
}
