// Saving through the File menu: a name typed without an extension never replaces an existing
// document unasked, and the wings' height stored is the one the stage shows now.
#include "DocumentFixture.h"

#include "document/PlotCapture.h"
#include "document/model/DocumentFile.h"

#include <QDir>
#include <QFileInfo>

TEST_F(DocumentFlow, SaveAsWithoutExtensionAsksBeforeReplacingTheDocument) {
    place(QColor(200, 0, 0), 40, 30);
    G.doc_changed = true;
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
        EXPECT_TRUE(G.doc_changed);
        EXPECT_FALSE(app->saved);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Gig.bnx"});
    }
    {
        ScriptedDialogs dialogs;
        dialogs.saveFiles = {dir.filePath(QStringLiteral("Gig"))};
        dialogs.answers = {Replace};
        choose("FileSaveAs");
        EXPECT_EQ(dialogs.shown.size(), 1);
        EXPECT_FALSE(G.doc_changed);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gig.bnx"));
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
        place(QColor(200, 0, 0), 40, 30);
        G.doc_changed = true;
        dialogs.saveFiles = {gig};
        choose("FileSaveAs");
        ASSERT_FALSE(G.doc_changed);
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
        G.doc_changed = true;
        if (!c.target.isEmpty())
            dialogs.saveFiles = {c.target};
        choose("FileSaveAs");
        EXPECT_EQ(dialogs.shown.size(), c.messages);
        EXPECT_TRUE(G.doc_changed) << "nothing was saved";
        choose("FileSave");
        EXPECT_TRUE(dialogs.saveFiles.empty());
        EXPECT_EQ(dialogs.suggestedNames.size(), 1) << "Save asked for a file name";
        EXPECT_FALSE(G.doc_changed);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Gig.bnx"));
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
    w->stagey = 40;
    EXPECT_EQ(Doc::capturePlot(*w, *app, QString()).curtain.wingHeight, canvasH - 26 - 40);
}
