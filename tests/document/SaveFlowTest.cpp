// Saving through the File menu: a name typed without an extension never replaces an existing
// document unasked, and the wings' height stored is the one the stage shows now.
#include "DocumentFixture.h"
#include "document/PlotState.h"

#include "document/PlotCapture.h"
#include "document/model/DocumentFile.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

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
        EXPECT_EQ(dialogs.shown, QStringList{"\u201CGig.bnx\u201D already exists. Do you want to replace it?"});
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
        EXPECT_EQ(doc.read.plot.items[0].p.image().size(), QSize(40, 30));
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
        EXPECT_TRUE(QFileInfo(dialogs.suggestedNames.front()).absoluteDir().exists()) << dialogs.suggestedNames.front().toStdString();
    }
    struct Case {
        const char *what;
        QString target; // empty: the dialog is cancelled
        int messages;
    } cases[] = {{"failed", dir.filePath(QStringLiteral("no such folder/Other.bnx")), 1}, {"cancelled", QString(), 0}};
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
    w->drop = true;
    w->sides = true;
    w->bkdrop_pic = Picture(720, 75);
    w->stagey = 0;
    const int canvasH = w->Canvas1->height();
    struct Case {
        int overlay, band;
    };
    for (const Case &c : {Case{canvasH - 153, 153}, Case{canvasH - 153, 125}, Case{canvasH, 0}}) {
        w->drawcanvas->resize(w->drawcanvas->width(), c.overlay);
        G.band_height = c.band;
        const Doc::PlotModel plot = Doc::capturePlot(*w, *app, QString());
        EXPECT_TRUE(plot.curtain.hasWingHeight);
        EXPECT_EQ(plot.curtain.wingHeight, canvasH - c.band - 26) << c.band;
    }
    w->adjxy->move(w->adjxy->x(), 40); // the curtain hung lower
    EXPECT_EQ(Doc::capturePlot(*w, *app, QString()).curtain.wingHeight, canvasH - 26 - 40);
}

// Another program may delete, replace or write the plot's file while it is open here (a file
// manager, a sync client, a second copy of this program). Save then writes a deleted file anew,
// and replaces a changed one only when the user says so; Cancel keeps the other program's file
// and the plot stays marked changed.
TEST_F(DocumentFlow, SaveAfterAnotherProgramDeletedReplacedOrWroteThePlotsFile) {
    const QString gig = dir.filePath(QStringLiteral("Gig.bnx"));
    const QString changedText =
        QStringLiteral("\u201CGig.bnx\u201D has been changed by another program since it was opened here.");
    enum class Outside { Deleted, Replaced, Written };
    struct Case {
        const char *what;
        Outside outside;
        bool asks;
    } cases[] = {{"deleted", Outside::Deleted, false},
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
            ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(gig).constData()), 0);
            break;
        }
        case Outside::Written:
            VirtualVolume::open(gig, VirtualVolume::Kind::Document).write(QStringLiteral("other"), "theirs");
            break;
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
