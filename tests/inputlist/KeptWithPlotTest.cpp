// The input list is saved with the plot and comes back when the plot is opened again.
#include "InputListFixture.h"
#include "document/PlotState.h"
#include "inputlist/ListWriting.h"

#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"
#include "output/BandDrawings.h"
#include "platform/CanvasControl.h"
#include "platform/Dialogs.h"
#include "plot/Plot.h"
#include "program/DocumentFiles.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTextEdit>

class KeptWithPlot : public InputListTest {
  protected:
    // Saves through the Save dialog, closes the plot, and opens the file again.
    void saveCloseReopen() {
        const QString path = dir.filePath(QStringLiteral("Gig.bnx"));
        {
            ScriptedDialogs dialogs;
            dialogs.saveFiles.push_back(path);
            DocumentFiles::preparetosave(*app);
            ASSERT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'|').toStdString();
        }
        ASSERT_TRUE(QFile::exists(path));
        PlotState::markSaved();
        app->close_me = true;
        stage->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed window goes
        StageWindow::releaseTools();
        app->close_me = false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(InputListWindow::existing(), nullptr) << "the editors end with the stage window";
        ASSERT_EQ(GridListWindow::existing(), nullptr);
        ASSERT_TRUE(Plot::current().listText.isEmpty());
        ASSERT_TRUE(DocumentFiles::readfile(*app, path));
        stage = StageWindow::existing();
        ASSERT_NE(stage, nullptr);
    }
    QTemporaryDir dir;
};

TEST_F(KeptWithPlot, FreeTextComesBackInTheEditorAndTheBand) {
    InputListWindow &w = InputListWindow::instance(Document::open());
    const QString text = QStringLiteral("1. Kick MMMM\n2. Snare MMMM\n3. Vocal MMMM");
    w.listText->setPlainText(text);
    w.PushButtonWrite->click();
    saveCloseReopen();

    EXPECT_EQ(Plot::current().listText, text);
    EXPECT_FALSE(theApp().readingDocument);
    EXPECT_TRUE(!InputListWindow::existing() || !InputListWindow::existing()->isVisible())
        << "the reader leaves the editor off the screen";
    const QImage band = TA::render(*stage);
    const int top = band.height() - Plot::current().bandHeight() + 2;
    EXPECT_GT(darkPixels(band, QRect(4, top, 170, 45)), 60);
    EXPECT_EQ(darkPixels(band, QRect(4, top + 50, 170, 90)), 0);
    // Window > Input List shows the list in the editor.
    CommandDispatch::enableMenuItems();
    MenuBar::instance().byName(QStringLiteral("windowInputList"))->action()->trigger();
    QCoreApplication::processEvents();
    ASSERT_NE(InputListWindow::existing(), nullptr);
    EXPECT_TRUE(InputListWindow::existing()->isVisible());
    EXPECT_EQ(InputListWindow::existing()->listText->toPlainText(), text);
}

// An editor left open over a plot while another plot is read (never closed with it) takes the
// new plot's list when it is next shown, and closing it keeps that list as the plot's.
TEST_F(KeptWithPlot, AnEditorThatOutlivesAReadShowsTheListReadWhenShown) {
    InputListWindow &w = InputListWindow::instance(Document::open());
    w.listText->setPlainText(QStringLiteral("old list"));
    w.hide();
    theApp().readingDocument = true;
    Plot::current().listText = QStringLiteral("the list read");
    writeList(*stage);
    theApp().readingDocument = false;
    EXPECT_FALSE(w.isVisible());
    w.show();
    EXPECT_EQ(w.listText->toPlainText(), QStringLiteral("the list read"));
    w.close();
    EXPECT_EQ(Plot::current().listText, QStringLiteral("the list read"));
}

TEST_F(KeptWithPlot, GridPagesComeBackWithTheirLayoutAndPictures) {
    GridListWindow &g = openGrid();
    g.columns2Button->click();
    for (int i = 0; i < 24; ++i)
        g.cellAt(i)->setText(QStringLiteral("c%1 MMMM").arg(i));
    g.onWriteToStageClicked();
    g.onNextPageClicked(0, 0);
    g.cellAt(0)->setText(QStringLiteral("second MMMM"));
    g.onWriteToStageClicked();
    saveCloseReopen();

    EXPECT_TRUE(Plot::current().listSubcolumns);
    EXPECT_EQ(Plot::current().bandHeight(), 130);
    EXPECT_EQ(app->document.plot.listPageCount, 2);
    EXPECT_EQ(app->document.plot.listPageLayouts[0], QStringLiteral("2111.100,75!65"));
    ASSERT_EQ(app->document.plot.page(1)->size(), 24);
    EXPECT_EQ(app->document.plot.page(1)->at(17), QStringLiteral("c17 MMMM"));
    EXPECT_EQ(app->document.plot.page(2)->at(0), QStringLiteral("second MMMM"));
    ASSERT_FALSE(stage->plot.listPages[1].isNull());
    const QImage band = TA::render(*stage);
    const int top = band.height() - Plot::current().bandHeight() + 3;
    EXPECT_GT(darkPixels(band, QRect(182, top, 100, 12)), 20) << "page 2 in the band";

    // A grid window opened now shows page 1 as stored.
    GridListWindow &again = GridListWindow::instance(Document::open());
    EXPECT_TRUE(again.columns2Button->isChecked());
    EXPECT_EQ(again.cellAt(17)->text(), QStringLiteral("c17 MMMM"));
}

// A grid page read with the plot is printed from its stored cells when they draw exactly the
// page the stage shows (finely at any scale); when they no longer do (numbered after the page
// was written, and saved so), print and export take the page picture the stage shows.
TEST_F(KeptWithPlot, AGridPageReadWithThePlotPrintsAsTheStageShowsIt) {
    for (bool changedAfterWriting : {false, true}) {
        SCOPED_TRACE(changedAfterWriting);
        GridListWindow &grid = openGrid();
        grid.cellAt(0)->setText(QStringLiteral("Kick"));
        grid.cellAt(4)->setText(QStringLiteral("Snare"));
        grid.can6->MouseUp(0, 0); // the middle column right-aligned
        grid.writeButton->click();
        if (changedAfterWriting) {
            grid.cellAt(0)->setText(QStringLiteral("1. Kick"));
            grid.keepShownPage();
        }
        saveCloseReopen();
        const Picture &page = stage->plot.listPages[0];
        ASSERT_FALSE(page.isNull());
        const BandDrawings::Drawing drawing = BandDrawings::find(stage->plot, page, 0);
        EXPECT_EQ(bool(drawing), !changedAfterWriting);
        if (drawing) {
            QImage again(page.image().size(), QImage::Format_RGB32);
            QPainter g(&again);
            drawing(g);
            g.end();
            EXPECT_EQ(again, page.image().convertToFormat(QImage::Format_RGB32));
        }
    }
}
