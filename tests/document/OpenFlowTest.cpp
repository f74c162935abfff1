// Opening a document through File > Open: the window a stored size asks for is kept on the
// screen, however large the stored size, and an input list beyond what a plot holds is refused.
#include "DocumentFixture.h"
#include "common/LeftJournal.h"
#include "document/PlotState.h"

#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"
#include "platform/VirtualVolume.h"
#include "plot/Plot.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST_F(DocumentFlow, StoredWindowSizeIsKeptOnTheScreen) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect avail = screen->availableGeometry();
    struct Case {
        std::int32_t width, height;
    };
    const Case cases[] = {{0x7FFFFFFF, 600}, {600, 0x7FFFFFFF}, {0x7FFFFFFF, 0x7FFFFFFF}, {-5, -5}};
    int n = 0;
    for (const Case &c : cases) {
        Plot plot;
        plot.canvasSize = QSize(c.width, c.height);
        const QString file = dir.filePath(QStringLiteral("size%1.bnx").arg(n++));
        {
            VirtualVolume v = VirtualVolume::create(file, VirtualVolume::Kind::Document);
            v.writeAll(streamsOf(plot));
        }
        ScriptedDialogs dialogs;
        dialogs.openFiles = {file};
        PlotState::markSaved();
        choose("FileOpen");
        QApplication::processEvents();
        StageWindow *sw = StageWindow::existing();
        ASSERT_NE(sw, nullptr);
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(' ').toStdString();
        EXPECT_EQ(sw->windowTitle(), QFileInfo(file).fileName() + "[*]");
        // Never below the design size, never wider or taller than the screen beyond that.
        const QRect frame = sw->frameGeometry();
        EXPECT_GE(sw->stageCanvas->width(), StageWindow::kDesignWidth);
        EXPECT_GE(sw->stageCanvas->height(), StageWindow::kDesignHeight);
        EXPECT_LE(frame.width(), std::max(avail.width(), frame.width() - sw->stageCanvas->width() +
                                                             StageWindow::kDesignWidth))
            << c.width << "x" << c.height;
        EXPECT_LE(frame.height(), std::max(avail.height(), frame.height() - sw->stageCanvas->height() +
                                                               StageWindow::kDesignHeight))
            << c.width << "x" << c.height;
        if (frame.width() <= avail.width()) {
            EXPECT_GE(frame.left(), avail.left());
            EXPECT_LE(frame.right(), avail.right());
        }
        if (frame.height() <= avail.height()) {
            EXPECT_GE(frame.top(), avail.top());
            EXPECT_LE(frame.bottom(), avail.bottom());
        }
        // The next document opens into the same, still empty, window.
        app->document.fileName().clear();
    }
}

// An input list beyond what a plot holds: a file that has one is refused through File > Open
// with a message naming the limit, and the plot on screen stays; a plot given one is not saved
// into a file that would not open again, and stays marked changed.
TEST_F(DocumentFlow, AnInputListBeyondTheLimitIsRefusedOnOpenAndOnSave) {
    const QString tooLong(Doc::kMaxListBytes + 1, QLatin1Char('x'));
    const QString file = dir.filePath(QStringLiteral("Long.bnx"));
    Plot plot;
    plot.listText = tooLong;
    Doc::saveAsNew(file, streamsOf(plot));

    place(QColor(200, 0, 0), 40, 30);
    w->plot.nameOnStage = QStringLiteral("Mine");
    {
        ScriptedDialogs dialogs;
        dialogs.openFiles = {file};
        choose("FileOpen");
        EXPECT_EQ(dialogs.shown,
                  QStringList{"\u201CLong.bnx\u201D cannot be opened: its input list is longer than "
                              "16 MB, more than a plot may hold."});
        EXPECT_EQ(StageWindow::existing(), w);
        EXPECT_EQ(w->plot.nameOnStage, QStringLiteral("Mine"));
        EXPECT_EQ(Plot::current().items.size(), 1u);
        EXPECT_TRUE(Plot::current().listText.isEmpty());
    }
    Plot::current().listText = tooLong;
    const QString target = dir.filePath(QStringLiteral("Mine.bnx"));
    ScriptedDialogs dialogs;
    dialogs.saveFiles = {target};
    choose("FileSaveAs");
    EXPECT_EQ(dialogs.shown,
              QStringList{"\u201CMine.bnx\u201D could not be saved: its input list is longer than "
                          "16 MB, more than a plot may hold."});
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(PlotState::changed());
    Plot::current().listText.clear();
}

// A floor plot's curtain as its file stores it comes back through File > Open and Save As as
// it was, wider than the window has room for now included, with its wings too: the floor's
// picture holds its dressing, which opening does not hang again.
TEST_F(DocumentFlow, AFloorPlotsCurtainComesBackFromOpenAndSaveAsAsStored) {
    struct Case {
        const char *what;
        bool wings;
    } cases[] = {{"curtain alone", false}, {"curtain and wings", true}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Plot plot;
        plot.hasCurtain = true;
        plot.hasWings = c.wings;
        plot.hasFloor = true;
        QImage floor(300, 200, QImage::Format_RGB32); // the floor as the curtain frames it
        floor.fill(QColor(120, 90, 60));
        plot.floorWithCurtain = Picture(floor, 0);
        plot.curtain = curtainOfWidth(800);
        plot.curtainLeftHandleX = 0;
        plot.curtainRightHandleX = 775;
        if (c.wings) {
            plot.rightWingX = 0;
            plot.leftWingX = 793; // the left handle stands 18 pixels left of it
        }
        const QString file = dir.filePath(QStringLiteral("floor%1.bnx").arg(n));
        const QString again = dir.filePath(QStringLiteral("again%1.bnx").arg(n++));
        ScriptedDialogs dialogs;
        StageWindow *sw = saveAndOpen(plot, file, dialogs);
        ASSERT_NE(sw, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sw->timers.wings->Mode() == 0; }, 5000))
            << "the wings' timer ran";
        dialogs.saveFiles = {again};
        choose("FileSaveAs");
        EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(' ').toStdString();

        const Doc::ReadResult back = Doc::openDocument(again).read;
        EXPECT_TRUE(back.has.curtainPlace);
        EXPECT_EQ(back.curtainWidth, 800);
        EXPECT_EQ(back.plot.curtainLeftHandleX, 0);
        EXPECT_EQ(back.plot.curtainRightHandleX, 775);
        EXPECT_EQ(back.has.wingEdges, c.wings);
        if (c.wings) {
            EXPECT_EQ(back.plot.rightWingX, 0);
            EXPECT_EQ(back.plot.leftWingX, 793);
        }
        app->document.fileName().clear();
    }
}

// A named pipe or a huge file with a plot's name, handed over on the command line or chosen
// in File > Open, is refused at once with the message of a file that is no plot: the program
// neither waits on the pipe nor reads the file, and the plot on screen stays.
TEST_F(DocumentFlow, APipeOrAHugeFileIsRefusedAtOnceFromTheCommandLineAndFileOpen) {
    const QString pipe = dir.filePath(QStringLiteral("pipe.bnx"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString huge = dir.filePath(QStringLiteral("huge.bnx"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(::ftruncate(f.handle(), off_t(3LL * 1024 * 1024 * 1024)), 0); // sparse: no room taken
    }
    place(QColor(200, 0, 0), 40, 30);
    w->plot.nameOnStage = QStringLiteral("Mine");
    for (const QString &file : {pipe, huge}) {
        for (const Way way : {Way::CommandLine, Way::FileOpen}) {
            SCOPED_TRACE(file.toStdString() +
                         (way == Way::FileOpen ? " through File > Open" : " on the command line"));
            ScriptedDialogs dialogs;
            openThe(way, file, dialogs);
            EXPECT_EQ(dialogs.shown,
                      QStringList{QStringLiteral("\u201C%1\u201D is not a Bandlayouter document.")
                                      .arg(QFileInfo(file).fileName())});
            EXPECT_EQ(StageWindow::existing(), w);
            EXPECT_EQ(w->plot.nameOnStage, QStringLiteral("Mine"));
            EXPECT_EQ(Plot::current().items.size(), 1u);
        }
    }
}

// A plot of many distinct pictures (decoded on several threads, each digested there) opens
// unchanged, and "changed" stays true to the plot from there: a reversed item changes it, Undo
// brings back the very picture read and with it the plot as opened, Redo and Save change and
// settle it again. A picture changed in place, as code may change one, marks the plot changed,
// and changed back it is the saved plot again.
TEST_F(DocumentFlow, APlotOpenedKeepsChangedTrueThroughEditsUndoSaveAndPicturesChangedInPlace) {
    Plot plot;
    plot.converted = true; // as this program saves a plot
    for (int i = 0; i < 48; ++i) {
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter g(&image);
        g.fillRect(1, 1, 28, 18, QColor(40 + i * 4, 90, 255 - i * 5));
        g.fillRect(2, 2, 6, 6, Qt::black); // not the same mirrored
        g.end();
        StageItem item;
        item.left = 40 + (i % 12) * 50;
        item.top = 40 + (i / 12) * 40;
        item.label = QStringLiteral("Item.%1").arg(i);
        item.p = Picture(image, 0);
        plot.items.push_back(std::make_shared<StageItem>(item));
    }
    ScriptedDialogs dialogs;
    StageWindow *sw = saveAndOpen(plot, dir.filePath(QStringLiteral("many.bnx")), dialogs);
    ASSERT_NE(sw, nullptr);
    ASSERT_EQ(Plot::current().items.size(), plot.items.size());
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(' ').toStdString();
    EXPECT_FALSE(PlotState::changed());
    EXPECT_FALSE(sw->isWindowModified());

    // Item 5, selected as a user does (Shift and a click on its ink), then reversed.
    const InstrumentPtr item = Plot::current().items[5];
    const Picture asRead = item->p;
    QTest::mouseClick(sw->stageCanvas, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(item->left + 4, item->top + 4));
    QApplication::processEvents();
    ASSERT_TRUE(item->selected);
    choose("EditReverse");
    ASSERT_NE(item->p.image().constBits(), asRead.image().constBits());
    EXPECT_TRUE(PlotState::changed());
    EXPECT_TRUE(sw->isWindowModified());
    choose("EditUndo");
    EXPECT_EQ(item->p.image().cacheKey(), asRead.image().cacheKey()) << "the very picture read";
    EXPECT_FALSE(PlotState::changed()) << "back to the plot as opened";
    EXPECT_FALSE(sw->isWindowModified());
    choose("EditRedo");
    EXPECT_TRUE(PlotState::changed());
    choose("FileSave");
    EXPECT_FALSE(PlotState::changed());
    EXPECT_FALSE(sw->isWindowModified());
    choose("EditUndo");
    EXPECT_TRUE(PlotState::changed()) << "the plot as opened is no longer the one saved";
    choose("EditRedo");
    EXPECT_FALSE(PlotState::changed());

    // Another item's picture, as read, changed where its pixels lie and then changed back.
    const InstrumentPtr other = Plot::current().items[20];
    const QRgb was = other->p.image().pixel(10, 10);
    other->p.edit().setPixel(10, 10, qRgb(1, 2, 3));
    EXPECT_TRUE(PlotState::changed());
    other->p.edit().setPixel(10, 10, was);
    EXPECT_FALSE(PlotState::changed());
    app->document.fileName().clear();
}

// A plot opened with its curtain down, wings and a strip of legs drawn on its floor shows that
// dressing ticked in the Curtain and Legs menus, the strip of its own count only.
TEST_F(DocumentFlow, APlotOpenedShowsItsDressingTickedInTheMenus) {
    Plot plot;
    plot.converted = true;
    plot.hasCurtain = true;
    plot.hasWings = true;
    QImage legs(30, 80, QImage::Format_RGB32);
    legs.fill(Qt::darkRed);
    plot.rightLegs = Picture(legs, 0);
    plot.legCount = 5;
    plot.curtain = curtainOfWidth(720);
    plot.curtainLeftHandleX = 0;
    plot.curtainRightHandleX = 695;
    plot.hasFloor = true;
    QImage floor(780, 300, QImage::Format_RGB32);
    floor.fill(QColor(200, 180, 140));
    plot.floorWithCurtain = Picture(floor, 0);
    ScriptedDialogs dialogs;
    ASSERT_NE(saveAndOpen(plot, dir.filePath(QStringLiteral("dressed.bnx")), dialogs), nullptr);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(' ').toStdString();
    const auto ticked = [](const char *item) {
        const MenuItem *m = MenuBar::instance().byName(QLatin1String(item));
        return m && m->Checked();
    };
    EXPECT_TRUE(ticked("CurtainBackdrop"));
    EXPECT_TRUE(ticked("CurtainWings"));
    EXPECT_TRUE(ticked("Legsfour")) << "the strip of five";
    for (const char *other : {"LegsThree", "Legsfive", "Legssix"})
        EXPECT_FALSE(ticked(other)) << other;
}

namespace {
// `plot` at `file` as a save of it that was killed left it: its first bytes the note of the
// stopped save, the complete plot kept beside it. Found by killing the save after each of its
// writes in turn until the file reads so.
void stoppedSaveOf(const QString &file, const StreamList &streams) {
    for (int writes = 1; writes < 40; ++writes) {
        const pid_t child = ::fork();
        if (child == 0) {
            int left = writes;
            Doc::setSaveStepHookForTesting([&left](Doc::SaveStep now) {
                if (now == Doc::SaveStep::Wrote && --left == 0)
                    ::raise(SIGKILL);
            });
            try {
                Doc::saveAsNew(file, streams);
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        try {
            Doc::openDocument(file);
        } catch (const Doc::DocumentError &e) {
            if (!e.completeCopy().isEmpty())
                return;
        }
    }
    FAIL() << "no write left the note";
}
} // namespace

// A hard-linked plot whose save was killed is opened through its other name: the message says
// a save stopped and where the complete plot is, and one answer, Restore, puts it back under
// the plot's own name and opens it; Cancel leaves everything as it was.
TEST_F(DocumentFlow, AStoppedSaveOfALinkedPlotIsPutBackInOneStepThroughItsOtherName) {
    const QString plot = dir.filePath(QStringLiteral("P.bnx"));
    const QString other = dir.filePath(QStringLiteral("H.bnx"));
    Plot before;
    before.converted = true;
    for (int i = 0; i < 3; ++i) {
        auto item = std::make_shared<StageItem>();
        QImage image(20 + i, 20, QImage::Format_RGB32);
        image.fill(QColor(40 * i, 0, 0));
        item->p = Picture(image, 0);
        item->left = 30 * i;
        item->label = QStringLiteral("Amp");
        before.items.push_back(item);
    }
    Doc::saveAsNew(plot, streamsOf(before));
    ASSERT_EQ(::link(QFile::encodeName(plot).constData(), QFile::encodeName(other).constData()), 0);
    Plot after = before;
    after.items.resize(1);
    stoppedSaveOf(plot, streamsOf(after));
    const QByteArray stopped = readAll(plot);
    const QString said =
        QStringLiteral("\u201CH.bnx\u201D holds only part of a plot: a save of it stopped before it "
                       "was complete. The complete plot is kept as \u201C%1/.bandlayouter-saved-")
            .arg(QFileInfo(dir.path()).absoluteFilePath());
    {
        ScriptedDialogs dialogs;
        dialogs.openFiles = {other};
        dialogs.answers = {0}; // Cancel
        choose("FileOpen");
        ASSERT_EQ(dialogs.shown.size(), 1) << dialogs.shown.join('|').toStdString();
        EXPECT_TRUE(dialogs.shown[0].startsWith(said)) << dialogs.shown[0].toStdString();
        EXPECT_EQ(dialogs.details[0],
                  QStringLiteral("Put the complete plot back as \u201CH.bnx\u201D and open it?"));
        EXPECT_EQ(readAll(plot), stopped);
    }
    ScriptedDialogs dialogs;
    dialogs.openFiles = {other};
    dialogs.answers = {1}; // Restore
    choose("FileOpen");
    ASSERT_EQ(dialogs.shown.size(), 1) << dialogs.shown.join('|').toStdString();
    EXPECT_EQ(Plot::current().items.size(), 1u);
    EXPECT_EQ(Doc::openDocument(plot).read.plot.items.size(), 1u);
    // (the killed saves' temporary files are swept by a later run, when none of its own)
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.removeIf([](const QString &f) { return f.startsWith(QLatin1String(".bandlayouter-saving-")); });
    files.sort();
    EXPECT_EQ(files, (QStringList{"H.bnx", "P.bnx"})) << "the complete copy is gone";
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(plot).constData(), &st), 0);
    EXPECT_EQ(st.st_nlink, 2u);
}

// A plot with a journal beside it that a tool killed while writing another plot left (the other
// plot moved away, this one moved over its name), opened on the command line and through File >
// Open: the plot opens as it is, the user is told the journal was left alone, and neither the
// file nor the journal changes. A journal of its own that a killed writer left, newer than the
// plot's last save, is offered, saying what it would change: Cancel writes nothing and keeps the
// plot on screen; the other answer applies it, and the plot it makes opens.
TEST_F(DocumentFlow, OpeningNeverPlaysAJournalAndOffersOnlyTheOneThatMakesAWholePlot) {
    auto plotOf = [](int items) {
        Plot plot;
        plot.converted = true;
        for (int i = 0; i < items; ++i) {
            auto item = std::make_shared<StageItem>();
            QImage image(20 + i % 7, 20, QImage::Format_RGB32);
            image.fill(QColor(i % 250, 0, 0));
            item->p = Picture(image, 0);
            item->left = i;
            item->label = QStringLiteral("Amp");
            plot.items.push_back(item);
        }
        return plot;
    };
    // items enough that the killed writer's change spills into the file
    const int many = 1000;
    const QString plot = dir.filePath(QStringLiteral("P.bnx"));
    const QString journal = plot + QStringLiteral("-journal");
    // larger than the other plot was: its journal cuts the file to that plot's length
    Doc::saveAsNew(plot, streamsOf(plotOf(3 * many)));
    {
        QTemporaryDir elsewhere;
        const QString x = elsewhere.filePath(QStringLiteral("X.bnx"));
        Doc::saveAsNew(x, streamsOf(plotOf(many)));
        journalLeftBeside(x);
        ASSERT_TRUE(QFile::rename(x + QStringLiteral("-journal"), journal));
    }
    const QByteArray bytes = readAll(plot);
    const QByteArray left = readAll(journal);
    for (const Way way : {Way::CommandLine, Way::FileOpen}) {
        SCOPED_TRACE(way == Way::FileOpen ? "through File > Open" : "on the command line");
        PlotState::markSaved();
        ScriptedDialogs dialogs;
        openThe(way, plot, dialogs);
        ASSERT_EQ(dialogs.shown, QStringList{QStringLiteral("\u201CP.bnx\u201D was opened as it is.")});
        EXPECT_TRUE(dialogs.details[0].contains(
            QStringLiteral("\u201CP.bnx-journal\u201D beside it, which is no part of this plot")))
            << dialogs.details[0].toStdString();
        EXPECT_EQ(Plot::current().items.size(), std::size_t(3 * many));
        EXPECT_EQ(readAll(plot), bytes);
        EXPECT_EQ(readAll(journal), left);
    }

    // its own journal, left after its last save
    Doc::saveAsNew(plot, streamsOf(plotOf(many)));
    journalLeftBeside(plot);
    const QByteArray stopped = readAll(plot);
    // The file may or may not read as a plot as the killed writer left it: asked which it is.
    bool readable = true;
    try {
        (void)Doc::openDocument(plot);
    } catch (const Doc::DocumentError &e) {
        readable = false;
        ASSERT_TRUE(e.leftChange()) << e.message().toStdString();
    }
    {
        ScriptedDialogs dialogs;
        dialogs.openFiles = {plot};
        dialogs.answers = {0}; // Cancel
        choose("FileOpen");
        ASSERT_EQ(dialogs.shown.size(), 1) << dialogs.shown.join('|').toStdString();
        EXPECT_TRUE(dialogs.shown[0].contains(QStringLiteral("left \u201CP.bnx-journal\u201D beside it")))
            << dialogs.shown[0].toStdString();
        EXPECT_EQ(readAll(plot), stopped);
        EXPECT_TRUE(QFile::exists(journal));
        EXPECT_EQ(Plot::current().items.size(), std::size_t(3 * many)) << "the plot on screen stays";
    }
    ScriptedDialogs dialogs;
    dialogs.openFiles = {plot};
    dialogs.answers = {readable ? 2 : 1}; // Apply Change, or Restore
    choose("FileOpen");
    ASSERT_EQ(dialogs.shown.size(), 1) << dialogs.shown.join('|').toStdString();
    EXPECT_EQ(Plot::current().items.size(), std::size_t(many));
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_EQ(Doc::openDocument(plot).read.plot.items.size(), std::size_t(many));
}
