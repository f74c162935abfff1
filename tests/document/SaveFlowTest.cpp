// Saving through the File menu: a name typed without an extension never replaces an existing
// document unasked, the wings' height stored is the one the stage shows now, and a file that
// another program changed, even in place, is never overwritten unasked.
#include "DocumentFixture.h"
#include "document/PlotState.h"

#include "app/App.h"
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"
#include "platform/BinaryStream.h"
#include "platform/VirtualVolume.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sqlite3.h>
#include <sys/stat.h>

TEST_F(DocumentFlow, SaveAsWithoutExtensionAsksBeforeReplacingTheDocument) {
    place(QColor(200, 0, 0), 40, 30);
    const QString existing = dir.filePath(QStringLiteral("Gig.bnx"));
    writeFile(existing, "someone's earlier plot");

    enum { Cancel = 0, Replace = 1 };
    {
        ScriptedDialogs dialogs;
        dialogs.saveFiles = {dir.filePath(QStringLiteral("Gig"))};
        dialogs.answers = {Cancel};
        choose("FileSaveAs");
        EXPECT_EQ(dialogs.defaultSuffixes, QStringList{"bnx"});
        EXPECT_EQ(dialogs.shown,
                  QStringList{"\u201CGig.bnx\u201D already exists. Do you want to replace it?"});
        EXPECT_EQ(readAll(existing), QByteArray("someone's earlier plot"));
        EXPECT_TRUE(PlotState::changed());
        EXPECT_FALSE(app->saved);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Gig.bnx"});
    }
    {
        ScriptedDialogs dialogs;
        dialogs.saveFiles = {dir.filePath(QStringLiteral("Gig"))};
        dialogs.answers = {Replace};
        choose("FileSaveAs");
        EXPECT_EQ(dialogs.shown.size(), 1);
        EXPECT_FALSE(PlotState::changed());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gig.bnx[*]"));
        const Doc::OpenedDocument doc = Doc::openDocument(existing);
        ASSERT_EQ(doc.read.plot.items.size(), 1u);
        EXPECT_EQ(doc.read.plot.items[0]->p.image().size(), QSize(40, 30));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Gig.bnx"});
    }
}

// Save As offers a name in a folder that exists; one that is cancelled or fails leaves the plot's
// own file as it was: the next Save writes there without asking for a name.
TEST_F(DocumentFlow, SaveAsOffersAFolderThatExistsAndWhenItFailsOrIsCancelledSaveKeepsThePlotsFile) {
    const QString gig = dir.filePath(QStringLiteral("Gig.bnx"));
    {
        ScriptedDialogs dialogs;
        saveOneItemAs(dialogs, gig);
        // the name first offered for a new plot lies in a folder that exists, so taking it saves
        ASSERT_EQ(dialogs.suggestedNames.size(), 1);
        EXPECT_TRUE(QFileInfo(dialogs.suggestedNames.front()).absoluteDir().exists())
            << dialogs.suggestedNames.front().toStdString();
    }
    struct Case {
        const char *what;
        QString target; // empty: the dialog is cancelled
        int messages;
    } cases[] = {{"failed", dir.filePath(QStringLiteral("no such folder/Other.bnx")), 1},
                 {"cancelled", QString(), 0}};
    int items = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        place(QColor(0, 0, 200), 20, 20);
        ++items;
        if (!c.target.isEmpty())
            dialogs.saveFiles = {c.target};
        choose("FileSaveAs");
        EXPECT_EQ(dialogs.shown.size(), c.messages);
        EXPECT_TRUE(PlotState::changed()) << "nothing was saved";
        choose("FileSave");
        EXPECT_TRUE(dialogs.saveFiles.empty());
        EXPECT_EQ(dialogs.suggestedNames.size(), 1) << "Save asked for a file name";
        EXPECT_FALSE(PlotState::changed());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gig.bnx[*]"));
        EXPECT_EQ(Doc::openDocument(gig).read.plot.items.size(), std::size_t(items));
    }
}

// The drawing overlay keeps the height it had when it was last opened; the wings are as high
// as the stage above the list band is now, and that is what a save keeps.
TEST_F(DocumentFlow, WingHeightFollowsTheListBandAsItIsNow) {
    // The wings' height in the curtain's stream: its fifth field.
    const auto wingHeight = [](const QByteArray &curtain) {
        BinaryStream s(curtain);
        s.setPosition(16);
        return s.ReadInt32();
    };
    w->plot.hasCurtain = true;
    w->plot.hasWings = true;
    w->plot.curtain = Picture(720, 75);
    w->plot.curtainDepth = 0;
    const int canvasH = w->stageCanvas->height();
    struct Case {
        int overlay, band;
    };
    for (const Case &c : {Case{canvasH - 153, 153}, Case{canvasH - 153, 125}, Case{canvasH, 0}}) {
        w->drawingLayer->resize(w->drawingLayer->width(), c.overlay);
        StageSession::listStyleWithBand(c.band);
        const QByteArray curtain = Doc::write_thedata2(w->plot, Plot::current().bandHeight());
        ASSERT_GE(curtain.size(), 20) << "the wings' height is written";
        EXPECT_EQ(wingHeight(curtain), canvasH - c.band - 26) << c.band;
    }
    w->plot.curtainTop = 40; // the curtain hung lower
    EXPECT_EQ(wingHeight(Doc::write_thedata2(w->plot, Plot::current().bandHeight())), canvasH - 26 - 40);
}

// Another program may delete, replace or write the plot's file while it is open here (a file
// manager, a sync client, a second copy of this program). Save then writes a deleted file anew,
// and replaces a changed one only when the user says so; Cancel keeps the other program's file
// and the plot stays marked changed.
TEST_F(DocumentFlow, SaveAfterAnotherProgramDeletedReplacedOrWroteThePlotsFile) {
    const QString gig = dir.filePath(QStringLiteral("Gig.bnx"));
    const QString changedText =
        QStringLiteral("\u201CGig.bnx\u201D has been changed by another program since it was opened here.");
    enum class Outside { Deleted, Replaced, Written, Touched };
    struct Case {
        const char *what;
        Outside outside;
        bool asks;
    } cases[] = {{"deleted", Outside::Deleted, false},
                 {"touched, its bytes the same", Outside::Touched, false},
                 {"replaced by another file", Outside::Replaced, true},
                 {"written by another copy", Outside::Written, true}};
    {
        ScriptedDialogs dialogs;
        saveOneItemAs(dialogs, gig);
    }
    std::size_t items = 1;
    enum { Cancel = 0, Replace = 1 };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        place(QColor(0, 0, 200), 20, 20);
        ++items;
        switch (c.outside) {
        case Outside::Deleted:
            ASSERT_TRUE(QFile::remove(gig));
            break;
        case Outside::Replaced: {
            const QString other = dir.filePath(QStringLiteral("other.tmp"));
            writeFile(other, "a file put in its place");
            ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(gig).constData()),
                      0);
            break;
        }
        case Outside::Written:
            VirtualVolume::open(gig, VirtualVolume::Kind::Document).write(QStringLiteral("other"), "theirs");
            break;
        case Outside::Touched: {
            const struct timespec later[2] = {{0, UTIME_OMIT}, {std::time(nullptr) + 60, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(gig).constData(), later, 0), 0);
            break;
        }
        }
        const QByteArray theirs = readAll(gig);
        if (c.asks) {
            ScriptedDialogs dialogs;
            dialogs.answers = {Cancel};
            choose("FileSave");
            EXPECT_EQ(dialogs.shown, QStringList{changedText});
            EXPECT_TRUE(PlotState::changed());
            EXPECT_EQ(readAll(gig), theirs) << "the other program's file was kept";
        }
        ScriptedDialogs dialogs;
        dialogs.answers = {Replace};
        choose("FileSave");
        EXPECT_EQ(dialogs.shown, c.asks ? QStringList{changedText} : QStringList{});
        EXPECT_TRUE(dialogs.saveFiles.empty() && dialogs.suggestedNames.isEmpty()) << "Save asked for a name";
        EXPECT_FALSE(PlotState::changed());
        const Doc::OpenedDocument doc = Doc::openDocument(gig);
        EXPECT_EQ(doc.read.plot.items.size(), items);
        EXPECT_FALSE(doc.volume.exists(QStringLiteral("other")));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Gig.bnx"});

        // Saved again with nothing done outside, it asks nothing.
        place(QColor(0, 200, 0), 10, 10);
        ++items;
        ScriptedDialogs quiet;
        choose("FileSave");
        EXPECT_TRUE(quiet.shown.isEmpty());
        EXPECT_EQ(Doc::openDocument(gig).read.plot.items.size(), items);
    }
}

// Save As onto a link saves through it: the link stays, and the file it points at gets the plot.
TEST_F(DocumentFlow, SaveAsOntoALinkWritesTheFileItPointsAt) {
    const QString target = dir.filePath(QStringLiteral("real.bnx"));
    const QString link = dir.filePath(QStringLiteral("link.bnx"));
    writeFile(target, "an older plot");
    ASSERT_TRUE(QFile::link(target, link));
    place(QColor(200, 0, 0), 40, 30);
    ScriptedDialogs dialogs;
    dialogs.saveFiles = {link};
    dialogs.answers = {1}; // replace the file that exists
    choose("FileSaveAs");
    EXPECT_FALSE(PlotState::changed());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Doc::openDocument(target).read.plot.items.size(), 1u);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("link.bnx[*]"));
}

namespace {

bool integrityOk(const QString &path) {
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt *st = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
              sqlite3_step(st) == SQLITE_ROW &&
              QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))) == "ok";
    sqlite3_finalize(st);
    sqlite3_close(db);
    return ok;
}

// Writes `bytes` over the file in place, as `cp` or a sync tool does: the same file (inode),
// truncated and written; with `keepTime` its modification time is put back, to the nanosecond.
void overwriteInPlace(const QString &path, const QByteArray &bytes, bool keepTime) {
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    if (keepTime) {
        const struct timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    ASSERT_EQ(after.st_ino, before.st_ino);
}

} // namespace

// Another program copies another plot of the same size over the open plot's file in place
// (`cp other.bnx gig.bnx` keeps the file; a sync tool may keep even its time). Save then asks,
// as for a replaced file: Cancel leaves the other plot whole; Replace writes this plot. Save As
// onto the same file asks too.
TEST_F(DocumentFlow, SaveAfterAnotherPlotWasCopiedOverTheFileInPlaceAsks) {
    const QString gig = dir.filePath(QStringLiteral("Gig.bnx"));
    const QString changedText =
        QStringLiteral("\u201CGig.bnx\u201D has been changed by another program since it was opened here.");
    enum { Cancel = 0, Replace = 1 };
    struct Case {
        const char *what;
        bool keepTime;
        bool saveAs;
    } cases[] = {{"copied over", false, false},
                 {"copied over keeping its time", true, false},
                 {"copied over, then Save As onto it", true, true}};
    {
        ScriptedDialogs dialogs;
        saveOneItemAs(dialogs, gig);
    }
    std::size_t items = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Another plot of ours of the very same size: this plot under another name of the same length.
        const QString other = dir.filePath(QStringLiteral("other.bnx"));
        Doc::saveAsNew(other,
                       Doc::writeStreams(w->plot, QStringLiteral("Theirs"), Plot::current().bandHeight()));
        ASSERT_EQ(readAll(other).size(), readAll(gig).size());
        overwriteInPlace(gig, readAll(other), c.keepTime);
        const QByteArray copied = readAll(gig);

        place(QColor(0, 0, 200), 20, 20);
        ++items;
        auto save = [&](ScriptedDialogs &dialogs) {
            if (c.saveAs) {
                dialogs.saveFiles = {gig}; // the file dialog itself asked before replacing it
                choose("FileSaveAs");
            } else {
                choose("FileSave");
            }
        };
        {
            ScriptedDialogs dialogs;
            dialogs.answers = {Cancel};
            save(dialogs);
            EXPECT_EQ(dialogs.shown.last(), changedText);
            EXPECT_TRUE(PlotState::changed());
            EXPECT_EQ(readAll(gig), copied) << "the other plot is kept";
            EXPECT_TRUE(integrityOk(gig));
            EXPECT_EQ(Doc::openDocument(gig).read.plot.nameOnStage, QStringLiteral("Theirs"));
        }
        ScriptedDialogs dialogs;
        dialogs.answers = {Replace};
        save(dialogs);
        EXPECT_EQ(dialogs.shown.last(), changedText);
        EXPECT_FALSE(PlotState::changed());
        EXPECT_TRUE(integrityOk(gig));
        const Doc::OpenedDocument doc = Doc::openDocument(gig);
        EXPECT_EQ(doc.read.plot.items.size(), items);
        EXPECT_NE(doc.read.plot.nameOnStage, QStringLiteral("Theirs"));
        QFile::remove(other);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Gig.bnx"});
    }
}

// A plot whose file name is not UTF-8 (made on a Latin-1 system) is handed over on the command
// line as the desktop does, opens, and is saved back under the very same bytes.
TEST_F(DocumentFlow, APlotWhoseNameIsNotUtf8OpensFromTheCommandLineAndSavesUnderItsOwnName) {
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray raw = folder + "/name_\xFF\xFE_\xE9.bnx";
    {
        // made under a plain name, then given the odd one as bytes
        const QString plain = dir.filePath(QStringLiteral("plain.bnx"));
        Doc::saveAsNew(plain,
                       Doc::writeStreams(w->plot, QStringLiteral("Latin"), Plot::current().bandHeight()));
        ASSERT_EQ(::rename(QFile::encodeName(plain).constData(), raw.constData()), 0);
    }
    QByteArray program("bandlayouter");
    QByteArray relative = "name_\xFF\xFE_\xE9.bnx";
    char *argv[] = {program.data(), relative.data(), nullptr};
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QStringList docs = Program::documentArguments(2, argv);
    QDir::setCurrent(before);
    ASSERT_EQ(docs.size(), 1);

    ScriptedDialogs dialogs;
    app->setRecentitemslimit(10);
    AppEvents::openDocument(*app, docs.front());
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(' ').toStdString();
    EXPECT_EQ(w->plot.nameOnStage, QStringLiteral("Latin"));
    // shown as the desktop shows it, each byte that is no UTF-8 as the replacement character
    EXPECT_EQ(w->windowTitle(), QStringLiteral("name_\uFFFD\uFFFD_\uFFFD.bnx[*]"));

    const std::size_t items = Plot::current().items.size() + 1;
    place(QColor(0, 120, 0), 30, 30);
    choose("FileSave");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(' ').toStdString();
    EXPECT_TRUE(dialogs.suggestedNames.isEmpty()) << "Save asked for a name";
    EXPECT_FALSE(PlotState::changed());
    // The one file in the folder is the plot, under its own bytes, with the item placed.
    QList<QByteArray> names;
    DIR *d = ::opendir(folder.constData());
    ASSERT_NE(d, nullptr);
    while (const dirent *e = ::readdir(d))
        if (e->d_name[0] != '.')
            names << QByteArray(e->d_name);
    ::closedir(d);
    EXPECT_EQ(names, QList<QByteArray>{relative});
    EXPECT_EQ(Doc::openDocument(docs.front()).read.plot.items.size(), items);
    // and Open Recent offers it under the same bytes
    EXPECT_EQ(app->recentPaths(), QStringList{docs.front()});
    EXPECT_EQ(App::recentPathsIn(app->RecentItemsData()), QStringList{docs.front()});
    // and names it as the title does
    MenuItem *recent = MenuBar::instance().openRecentMenu();
    ASSERT_GT(recent->Count(), 0);
    recent->Item(0)->EnableMenu(*recent->Item(0));
    EXPECT_EQ(recent->Item(0)->Text(), QStringLiteral("name_\uFFFD\uFFFD_\uFFFD.bnx"));
    ::unlink(raw.constData()); // a name the temporary folder's own clean-up cannot spell
}

// Save As offers the folder the plot's file is in, whether the plot got its file by saving or
// by opening, so that taking the offered name replaces that file instead of leaving a second
// copy elsewhere; once that folder is gone it offers a folder that exists.
TEST_F(DocumentFlow, SaveAsOffersThePlotsOwnFolder) {
    enum class Got { Saved, Opened, SavedFolderGone };
    struct Case {
        const char *what;
        Got got;
    } cases[] = {{"saved", Got::Saved}, {"opened", Got::Opened}, {"folder gone", Got::SavedFolderGone}};
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir.filePath(QStringLiteral("gigs%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QStringLiteral("Tour.bnx"));
        if (c.got == Got::Opened) {
            Plot plot;
            plot.items.push_back(std::make_shared<StageItem>());
            plot.items.back()->label = QStringLiteral("Amp");
            QImage amp(20, 20, QImage::Format_RGB32);
            amp.fill(Qt::darkGray);
            plot.items.back()->p = Picture(amp, 1);
            VirtualVolume::create(file, VirtualVolume::Kind::Document).writeAll(streamsOf(plot));
            ScriptedDialogs dialogs;
            dialogs.openFiles = {file};
            choose("FileOpen");
            ASSERT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(' ').toStdString();
            ASSERT_EQ(StageWindow::existing()->windowTitle(), QStringLiteral("Tour.bnx[*]"));
        } else {
            ScriptedDialogs dialogs;
            saveOneItemAs(dialogs, file);
        }
        if (c.got == Got::SavedFolderGone) {
            ASSERT_TRUE(QDir(folder).removeRecursively());
        }
        ScriptedDialogs dialogs;
        choose("FileSaveAs"); // cancelled: only the offer is looked at
        ASSERT_EQ(dialogs.suggestedNames.size(), 1);
        const QFileInfo offered(dialogs.suggestedNames.front());
        EXPECT_EQ(offered.fileName(), QStringLiteral("Tour.bnx"));
        if (c.got == Got::SavedFolderGone) {
            EXPECT_TRUE(offered.absoluteDir().exists()) << offered.filePath().toStdString();
        } else {
            EXPECT_EQ(offered.absolutePath(), QFileInfo(folder).absoluteFilePath());
        }
    }
}

// A plot with another name (a hard link) is saved through File > Save without a question, and
// both names show the plot as saved: the file is not split in two.
TEST_F(DocumentFlow, SaveKeepsThePlotsOtherName) {
    const QString gig = dir.filePath(QStringLiteral("Gig.bnx"));
    const QString other = dir.filePath(QStringLiteral("Other name.bnx"));
    {
        ScriptedDialogs dialogs;
        saveOneItemAs(dialogs, gig);
    }
    ASSERT_EQ(::link(QFile::encodeName(gig).constData(), QFile::encodeName(other).constData()), 0);
    place(QColor(0, 0, 200), 20, 20);
    ScriptedDialogs dialogs;
    choose("FileSave");
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(' ').toStdString();
    EXPECT_FALSE(PlotState::changed());
    struct stat a {
    }, b{};
    ASSERT_EQ(::stat(QFile::encodeName(gig).constData(), &a), 0);
    ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(Doc::openDocument(other).read.plot.items.size(), 2u);
    EXPECT_EQ(readAll(gig), readAll(other));
}

// What a plot holds that the stage does not show comes back from File > Open and File > Save As
// with no edit in between, round after round: the "Show as" size of a plot with a floor, and
// the grid pages of a plot stored with no list.
TEST_F(DocumentFlow, SaveAsAfterOpenKeepsWhatTheStageDoesNotShow) {
    struct Case {
        const char *what;
        std::function<void(Plot &)> make;
        std::function<void(const Doc::ReadResult &)> expect;
    } cases[] = {
        {"a floor shown as 14 x 9",
         [](Plot &p) {
             p.hasFloor = true;
             QImage floor(252, 162, QImage::Format_RGB32);
             floor.fill(QColor(150, 120, 90));
             p.floor = Picture(floor, 0);
             p.sizeLabelShown = true;
             p.showAs = true;
             p.shownWidth = 14;
             p.shownDepth = 9;
         },
         [](const Doc::ReadResult &r) {
             EXPECT_TRUE(r.plot.showAs);
             EXPECT_EQ(r.plot.shownWidth, 14);
             EXPECT_EQ(r.plot.shownDepth, 9);
         }},
        {"grid pages under no list",
         [](Plot &p) {
             p.listSubcolumns = true;
             p.listOff = true;
             p.listPageCount = 2;
             p.listPageLayouts[0] = QStringLiteral("3123.60,60!60");
             p.listPageCells[0] = QStringList(Doc::kCellsPerPage);
             p.listPageCells[0][0] = QStringLiteral("Kick");
             p.listPageLayouts[1] = QStringLiteral("1111.50,0!0");
             p.listPageCells[1] = QStringList(Doc::kCellsPerPage);
             p.listPageCells[1][23] = QStringLiteral("Vox");
         },
         [](const Doc::ReadResult &r) {
             EXPECT_TRUE(r.plot.listOff);
             ASSERT_EQ(r.pagePictureRead.size(), 2u);
             EXPECT_EQ(r.plot.listPageLayouts[0], QStringLiteral("3123.60,60!60"));
             EXPECT_EQ(r.plot.listPageCells[0][0], QStringLiteral("Kick"));
             EXPECT_EQ(r.plot.listPageCells[1][23], QStringLiteral("Vox"));
         }},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Plot plot;
        c.make(plot);
        QString file = dir.filePath(QStringLiteral("plot%1-0.bnx").arg(n));
        ScriptedDialogs dialogs;
        ASSERT_NE(saveAndOpen(plot, file, dialogs), nullptr);
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(round);
            EXPECT_FALSE(PlotState::changed());
            const QString again = dir.filePath(QStringLiteral("plot%1-%2.bnx").arg(n).arg(round));
            dialogs.saveFiles = {again};
            choose("FileSaveAs");
            EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(' ').toStdString();
            c.expect(Doc::openDocument(again).read);
            dialogs.openFiles = {again};
            choose("FileOpen");
            file = again;
        }
        ++n;
    }
}
