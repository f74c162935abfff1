// Opening plots over each other, Open Recent, Revert and Quit, the way a user goes through them:
// after each, exactly one stage window is on screen and it shows the plot asked for.
#include "FlowFixture.h"
#include "document/PlotState.h"

#include "common/ProgressWatch.h"
#include "platform/BinaryStream.h"
#include "platform/BusyCursor.h"

#include "dialogs/LicenceDialog.h"
#include "document/model/write_streams.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Two plots on disk, made with the program: A with one item, B with two. B is the plot in use.
class OpenFlow : public FlowFixture {
  protected:
    void SetUp() override {
        FlowFixture::SetUp();
        plotA = path(QStringLiteral("A.bnx"));
        plotB = path(QStringLiteral("B.bnx"));
        placeUpright(QPoint(200, 150));
        saveAs(dialogs, plotA);
        placeUpright(QPoint(400, 150));
        saveAs(dialogs, plotB);
        dialogs.shown.clear();
    }

    // The window on screen shows `file` as just opened: its title, its items, nothing changed.
    void expectShowing(const QString &file, int items) {
        EXPECT_EQ(visibleStageWindows(), 1);
        ASSERT_NE(StageWindow::existing(), nullptr);
        EXPECT_EQ(stage().windowTitle(), QFileInfo(file).fileName() + "[*]");
        EXPECT_EQ(int(Plot::current().items.size()), items);
        EXPECT_FALSE(PlotState::changed());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor ends with the read";
        ASSERT_FALSE(app->recentPaths().isEmpty());
        EXPECT_EQ(QFileInfo(app->recentPaths().front()).fileName(), QFileInfo(file).fileName());
    }

    ScriptedDialogs dialogs;
    QString plotA, plotB;
};

TEST_F(OpenFlow, OpenOverAnUnchangedPlotAsksNothing) {
    open(dialogs, plotA);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    expectShowing(plotA, 1);
    // And back again, in the same session.
    open(dialogs, plotB);
    expectShowing(plotB, 2);
    open(dialogs, plotA);
    expectShowing(plotA, 1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(OpenFlow, OpenOverAChangedPlotAsksAndDoesWhatTheAnswerSays) {
    struct Case {
        const char *name;
        int answer;
        bool opened; // the window shows A afterwards
        int itemsOfBOnDisk;
    };
    const Case cases[] = {
        {"Save", Save, true, 3},
        {"Don't Save", DontSave, true, 2},
        {"Cancel", Cancel, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The plot in use is a copy of B with a third item not yet saved.
        const QString plot = path(QStringLiteral("B-%1.bnx").arg(c.answer));
        ASSERT_TRUE(QFile::copy(plotB, plot));
        open(dialogs, plot);
        placeUpright(QPoint(300, 250));
        ASSERT_TRUE(PlotState::changed());
        dialogs.shown.clear();

        dialogs.answers = {c.answer};
        open(dialogs, plotA);
        EXPECT_EQ(dialogs.shown.size(), 1) << "one save question, asked once";
        EXPECT_EQ(itemsIn(plot), c.itemsOfBOnDisk);
        if (c.opened) {
            expectShowing(plotA, 1);
        } else {
            EXPECT_EQ(visibleStageWindows(), 1);
            EXPECT_EQ(stage().windowTitle(), QFileInfo(plot).fileName() + "[*]");
            EXPECT_EQ(int(Plot::current().items.size()), 3);
            EXPECT_TRUE(PlotState::changed());
            EXPECT_EQ(app->recentPaths().front(), plot);
        }
    }
}

TEST_F(OpenFlow, OpenRecentOfThePlotInUseAndOfAnother) {
    ASSERT_EQ(app->recentPaths().size(), 2);
    ASSERT_TRUE(chooseRecent(0)); // B, the plot in use
    expectShowing(plotB, 2);
    ASSERT_TRUE(chooseRecent(1)); // A
    expectShowing(plotA, 1);
    EXPECT_EQ(app->recentPaths().size(), 2);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// A Save As whose dialog is cancelled leaves nothing behind: the next Open opens, and the next
// Quit quits, each at the first asking.
TEST_F(OpenFlow, ACancelledSaveAsLeavesTheNextOpenAndQuitAlone) {
    ASSERT_TRUE(choose(QStringLiteral("FileSaveAs"))); // no file scripted: the dialog is cancelled
    open(dialogs, plotA);
    expectShowing(plotA, 1);

    ASSERT_TRUE(choose(QStringLiteral("FileSaveAs")));
    ASSERT_TRUE(choose(QStringLiteral("FileQuit")));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(visibleStageWindows(), 0);
    EXPECT_EQ(StageWindow::existing(), nullptr);
}

TEST_F(OpenFlow, RevertTakesBackTheChangesOnlyWhenConfirmed) {
    placeUpright(QPoint(300, 250));
    ASSERT_EQ(Plot::current().items.size(), 3u);

    dialogs.answers = {KeepPlot};
    ASSERT_TRUE(choose(QStringLiteral("FileReverttoSaved")));
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(visibleStageWindows(), 1);
    EXPECT_EQ(Plot::current().items.size(), 3u);
    EXPECT_TRUE(PlotState::changed());

    dialogs.answers = {Revert};
    ASSERT_TRUE(choose(QStringLiteral("FileReverttoSaved")));
    EXPECT_EQ(dialogs.shown.size(), 2); // the revert question only: no save question after it
    expectShowing(plotB, 2);
}

// A file that went missing since it was opened: the revert is refused and the plot stays.
TEST_F(OpenFlow, RevertToAFileThatIsGoneKeepsThePlot) {
    placeUpright(QPoint(300, 250));
    ASSERT_TRUE(QFile::remove(plotB));
    dialogs.answers = {Revert};
    choose(QStringLiteral("FileReverttoSaved"));
    EXPECT_EQ(visibleStageWindows(), 1);
    EXPECT_EQ(Plot::current().items.size(), 3u);
    EXPECT_TRUE(PlotState::changed());
}

TEST_F(OpenFlow, ADamagedFileIsRefusedAndThePlotInUseStays) {
    placeUpright(QPoint(300, 250));
    const QString bad = path(QStringLiteral("damaged.bnx"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("SQLite format 3\0 and then nothing that a database holds", 56);
    }
    open(dialogs, bad);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.front().contains(QStringLiteral("damaged.bnx")));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "a refused file leaves no wait cursor";
    EXPECT_EQ(visibleStageWindows(), 1);
    EXPECT_EQ(stage().windowTitle(), QStringLiteral("B.bnx[*]"));
    EXPECT_EQ(Plot::current().items.size(), 3u);
    EXPECT_TRUE(PlotState::changed());
    EXPECT_EQ(QFileInfo(app->recentPaths().front()).fileName(), QStringLiteral("B.bnx"));
}

// Palettes belong to the program, not to one plot: they are still there after an open.
TEST_F(OpenFlow, ToolWindowsOutliveThePlotTheyWereOpenedWith) {
    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano"))); // shows the load-in palette
    QWidget *palette = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("LoadInWindow") && w->isVisible())
            palette = w;
    ASSERT_NE(palette, nullptr);
    QPointer<QWidget> kept(palette);
    open(dialogs, plotA);
    ASSERT_FALSE(kept.isNull());
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(kept->parentWidget(), StageWindow::existing());
}

// What was copied in one plot pastes into the plot opened after it, as Edit > Paste offers.
TEST_F(OpenFlow, ACopyMadeInOnePlotPastesIntoTheNext) {
    stage().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stage()));
    QTest::keyClick(stage().stageCanvas, ']'); // selects one item
    settle();
    ASSERT_TRUE(choose(QStringLiteral("EditCopy")));
    open(dialogs, plotA);
    expectShowing(plotA, 1);
    ASSERT_TRUE(choose(QStringLiteral("EditPaste")));
    ASSERT_EQ(Plot::current().items.size(), 2u);
    EXPECT_TRUE(Plot::current().items.back()->label.startsWith(QStringLiteral("Upright")))
        << Plot::current().items.back()->label.toStdString();
    EXPECT_TRUE(PlotState::changed());
}

TEST_F(OpenFlow, TheRecentLimitHoldsAtOnceAndAtTheNextStart) {
    for (int i = 0; i < 12; ++i) {
        const QString copy = path(QStringLiteral("copy%1.bnx").arg(i));
        ASSERT_TRUE(QFile::copy(plotA, copy));
        open(dialogs, copy);
    }
    EXPECT_EQ(app->recentPaths().size(), 10);
    ASSERT_TRUE(app->applyRecentLimit(25));
    for (int i = 0; i < 5; ++i)
        open(dialogs, path(QStringLiteral("copy%1.bnx").arg(i)));
    open(dialogs, plotB);
    open(dialogs, plotA);
    EXPECT_EQ(app->recentPaths().size(), 14);

    stop();
    start({});
    EXPECT_EQ(app->Recentitemslimit(), 25);
    EXPECT_EQ(app->recentPaths().size(), 14);
    ASSERT_TRUE(app->applyRecentLimit(10)); // cuts the list at once
    EXPECT_EQ(app->recentPaths().size(), 10);
}

// The menus below the bar's top ones are built right after the stage's first paint: Open Recent
// then holds the stored plots, newest first, above its Clear Menu.
TEST_F(OpenFlow, OpenRecentHoldsTheStoredPlotsOnceTheStageHasPainted) {
    stop();
    startBeforeFirstPaint({});
    EXPECT_TRUE(MenuBar::topsOnly());
    settle();
    ASSERT_FALSE(MenuBar::topsOnly());
    QStringList shown;
    for (const QAction *a : MenuBar::instance().openRecentMenu()->menu()->actions())
        shown << a->text();
    EXPECT_EQ(shown, (QStringList{"B.bnx", "A.bnx", "", "Clear Menu"}));
    ASSERT_TRUE(chooseRecent(1));
    expectShowing(plotA, 1);
}

// Two copies of the program at once: the one that quits last keeps the plots the other added to
// Open Recent, below its own, and what it took off itself stays off.
TEST_F(OpenFlow, OpenRecentKeepsWhatAnotherCopyAddedMeanwhile) {
    stop();
    start({}); // Open Recent as stored: B, A
    const QString plotC = path(QStringLiteral("C.bnx"));
    ASSERT_TRUE(QFile::copy(plotA, plotC));
    BinaryStream other; // the other copy's list, oldest first: A, B, then the C it opened
    for (const QString &p : {plotA, plotB, plotC}) {
        const QByteArray bytes = p.toUtf8();
        other.WriteInt32LE(std::int32_t(bytes.size()));
        other.Write(bytes);
    }
    ASSERT_TRUE(PrefsStore::write(QStringLiteral("recents"), other.data()));

    ASSERT_TRUE(choose(QStringLiteral("OpenRecentClear")));
    open(dialogs, plotA);
    stop();
    start({});
    EXPECT_EQ(app->recentPaths(), (QStringList{plotA, plotC}));
}

class StartFlow : public FlowFixture {
  protected:
    // An upright placed, then File > Quit answered `answer` when it asks about the change.
    void quitAnswering(ScriptedDialogs &dialogs, SaveAnswer answer) {
        placeUpright(QPoint(200, 150));
        dialogs.answers = {answer};
        ASSERT_TRUE(choose(QStringLiteral("FileQuit")));
        EXPECT_EQ(dialogs.shown.size(), 1);
    }
};

TEST_F(StartFlow, ADocumentGivenAtStartIsOnScreen) {
    ScriptedDialogs dialogs;
    placeUpright(QPoint(200, 150));
    const QString plot = path(QStringLiteral("given.bnx"));
    saveAs(dialogs, plot);
    stop();

    start({plot});
    EXPECT_EQ(visibleStageWindows(), 1);
    EXPECT_EQ(stage().windowTitle(), QStringLiteral("given.bnx[*]"));
    EXPECT_EQ(Plot::current().items.size(), 1u);
    EXPECT_FALSE(PlotState::changed());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(StartFlow, QuitCancelledOnceAsksOnceAndKeepsThePlot) {
    ScriptedDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(quitAnswering(dialogs, Cancel));
    EXPECT_EQ(visibleStageWindows(), 1);
    EXPECT_TRUE(PlotState::changed());
    EXPECT_FALSE(theApp().quitting);
    EXPECT_EQ(Plot::current().items.size(), 1u);
}

TEST_F(StartFlow, QuitWithDontSaveClosesAfterOneQuestion) {
    ScriptedDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(quitAnswering(dialogs, DontSave));
    EXPECT_EQ(visibleStageWindows(), 0);
    EXPECT_EQ(StageWindow::existing(), nullptr);
}

// A first run: no store yet, so the licence window comes first.
class LicenceFlow : public FlowFixture {
  protected:
    void SetUp() override { freshStore(); }
};

// Refusing the licence ends the program without leaving anything on disk.
TEST_F(LicenceFlow, DontAgreeWritesNothing) {
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<LicenceDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        answered = true;
        w->rejectButton->click(); // Don't Agree
    });
    start({});
    EXPECT_TRUE(answered);
    EXPECT_FALSE(app->agreed);
    EXPECT_EQ(visibleStageWindows(), 0);
    stop();
    EXPECT_FALSE(QFile::exists(PrefsStore::path()));
}

// A plot whose free-text input list is long enough to widen the window is, once opened, just
// as it was saved: no question when it is closed again.
TEST_F(StartFlow, APlotWhoseListWidensTheWindowOpensUnchanged) {
    Plot plot;
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("%1 Vocal mic").arg(i);
    plot.listText = lines.join(QLatin1Char('\r'));
    const QString file = path(QStringLiteral("long list.bnx"));
    Doc::saveAsNew(file, Doc::writeStreams(plot, QString(), 0));

    ScriptedDialogs dialogs;
    open(dialogs, file);
    EXPECT_EQ(visibleStageWindows(), 1);
    EXPECT_EQ(stage().windowTitle(), QStringLiteral("long list.bnx[*]"));
    EXPECT_GT(stage().stageCanvas->width(), StageWindow::kDesignWidth) << "the list widens the window";
    EXPECT_FALSE(PlotState::changed());
    ASSERT_TRUE(choose(QStringLiteral("FileQuit")));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "nothing to save";
}

// A plot opened never shows or saves anything of the plot before it: not its curtain, not
// the grid pages it filled beyond those the next plot uses.
TEST_F(OpenFlow, NothingOfThePlotBeforeCarriesOver) {
    Plot eightPages;
    eightPages.listPageCount = 8;
    for (int n = 0; n < 8; ++n) {
        eightPages.listPageLayouts[n] = QStringLiteral("page %1").arg(n + 1);
        eightPages.listPageCells[std::size_t(n)] = QStringList(Doc::kCellsPerPage);
        eightPages.listPageCells[std::size_t(n)][0] = QStringLiteral("Kick %1").arg(n + 1);
    }
    const QString paged = path(QStringLiteral("paged.bnx"));
    Doc::saveAsNew(paged, Doc::writeStreams(eightPages, QString(), 0));

    open(dialogs, paged);
    ASSERT_TRUE(choose(QStringLiteral("CurtainBackdrop")));
    ASSERT_TRUE(stage().plot.hasCurtain);
    dialogs.answers = {DontSave};
    open(dialogs, plotA);
    expectShowing(plotA, 1);
    EXPECT_FALSE(stage().plot.hasCurtain);

    placeUpright(QPoint(300, 250));
    ASSERT_TRUE(choose(QStringLiteral("FileSave")));
    const Doc::OpenedDocument saved = Doc::openDocument(plotA);
    EXPECT_FALSE(saved.read.plot.hasCurtain);
    EXPECT_EQ(saved.read.plot.listPageCount, 0);
    for (std::size_t i = 0; i < saved.read.pagePictureRead.size(); ++i)
        EXPECT_TRUE(saved.read.plot.listPageCells[i].join(QString()).isEmpty());
}

// A read that runs past the limit says so in a dialog naming the file while it runs, and takes
// it away after; the plot opens as any other.
TEST_F(OpenFlow, ALongReadShowsWhatItIsOpening) {
    BusyCursor::setProgressAfterMs(0);
    ProgressWatch watch;
    open(dialogs, plotA);
    BusyCursor::setProgressAfterMs(2000);
    EXPECT_EQ(watch.shown, QStringList{QStringLiteral("Opening \u201CA.bnx\u201D\u2026")});
    EXPECT_FALSE(ProgressWatch::anyVisible());
    expectShowing(plotA, 1);
}
