// The confirm dialog: its question follows draw mode, Clear empties the drawing layer,
// Replace numbers the input list of the form in use, Cancel and Escape change nothing.
#include "RiserFixture.h"

#include "dialogs/ConfirmDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class ConfirmTest : public RiserFixture {
  protected:
    void SetUp() override {
        RiserFixture::SetUp();
        ConfirmHooks::install({[this] { ++grid; }, [this] { ++freeText; }});
    }
    void TearDown() override {
        ConfirmHooks::install({});
        delete warnwindow::existing();
        RiserFixture::TearDown();
    }
    void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    int grid = 0;
    int freeText = 0;
};

TEST_F(ConfirmTest, QuestionAndButtonFollowDrawMode) {
    struct Case {
        bool drawing;
        const char *question, *button;
    };
    const Case cases[] = {{true, "Clear all drawing on-stage? This cannot be undone.", "Clear"},
                          {false, "Replace all with numbers?", "Replace"}};
    for (const Case &c : cases) {
        stage->drawing = c.drawing;
        warnwindow &w = warnwindow::instance();
        EXPECT_EQ(w.StaticText1->text(), QLatin1String(c.question));
        EXPECT_EQ(w.PushButton1->text(), QLatin1String(c.button));
        EXPECT_EQ(w.PushButton2->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled"));
        w.PushButton2_Action();
        settle();
        EXPECT_EQ(warnwindow::existing(), nullptr);
    }
    EXPECT_EQ(grid + freeText, 0);
}

TEST_F(ConfirmTest, ClearEmptiesTheDrawingLayerAndMarksTheDocumentChanged) {
    stage->drawing = true;
    stage->bf_is = true;
    stage->bff = Picture(20, 20);
    stage->oldx = {0, 5, 6};
    G.doc_changed = false;
    warnwindow::instance().PushButton1_Action();
    settle();
    EXPECT_EQ(warnwindow::existing(), nullptr);
    EXPECT_FALSE(stage->bf_is);
    EXPECT_TRUE(stage->bff.isNull());
    EXPECT_EQ(stage->oldx.size(), 1u);
    EXPECT_TRUE(G.doc_changed);
    EXPECT_EQ(grid + freeText, 0);
}

TEST_F(ConfirmTest, ReplaceNumbersTheListFormInUseWithoutMarkingTheDocument) {
    G.doc_changed = false;
    G.use_subcolumns = true;
    warnwindow::instance().PushButton1_Action();
    settle();
    EXPECT_EQ(grid, 1);
    G.use_subcolumns = false;
    warnwindow::instance().PushButton1_Action();
    settle();
    EXPECT_EQ(freeText, 1);
    EXPECT_FALSE(G.doc_changed);
}

TEST_F(ConfirmTest, ModalEscapeCancelsAndReturnAnswersNothing) {
    stage->drawing = true;
    stage->bf_is = true;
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
    EXPECT_TRUE(stage->bf_is);
}
