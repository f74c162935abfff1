// Where File > Open starts, the name a print job carries, and a press on the curtain while it is
// being adjusted, as a user meets them through the menus.
#include "FlowFixture.h"

#include "common/PdfPrinter.h"
#include "dialogs/PrinterSeam.h"

#include <QDir>
#include <QPrinter>
#include <QStandardPaths>

class DialogsAndPrintFlow : public FlowFixture {
  protected:
    ScriptedDialogs dialogs;
};

// File > Open starts among the user's documents for a new plot (in the home folder when it has
// no Documents folder: a folder that is not there would be offered as the file's name), and
// beside the plot in use once it has a file, wherever the program was started from.
TEST_F(DialogsAndPrintFlow, OpenStartsInThePlotsFolder) {
    const QByteArray home = qgetenv("HOME");
    const QString newHome = path(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(newHome));
    qputenv("HOME", QFile::encodeName(newHome));
    struct PutBack {
        QByteArray home;
        ~PutBack() { qputenv("HOME", home); }
    } putBack{home};
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(documents.startsWith(newHome)) << documents.toStdString();
    for (const bool there : {false, true}) {
        SCOPED_TRACE(there ? "a Documents folder" : "no Documents folder");
        if (there) {
            ASSERT_TRUE(QDir().mkpath(documents));
        }
        ASSERT_TRUE(choose("FileOpen")); // cancelled
        ASSERT_FALSE(dialogs.openFolders.isEmpty());
        EXPECT_EQ(dialogs.openFolders.last(), there ? documents : newHome);
        EXPECT_TRUE(QDir(dialogs.openFolders.last()).exists());
    }

    QDir(dir.path()).mkdir(QStringLiteral("Gigs"));
    const QString file = path(QStringLiteral("Gigs/Club.bnx"));
    placeUpright(QPoint(300, 200));
    saveAs(dialogs, file);
    ASSERT_TRUE(choose("FileOpen"));
    EXPECT_EQ(dialogs.openFolders.last(), QFileInfo(file).absolutePath());
}

// A print job is listed by the plot's name.
TEST_F(DialogsAndPrintFlow, APrintJobCarriesThePlotsName) {
    QString jobName = QStringLiteral("<not printed>");
    PrinterSeam::Hooks h;
    h.newSetup = [this] { return PdfPrinter::make(path(QStringLiteral("printed.pdf")), 72); };
    h.printDialog = [&jobName](QPrinter &printer, QWidget *) {
        jobName = printer.docName();
        return false; // cancelled: the name is what the dialog and the queue are given
    };
    h.pageSetupDialog = [](QPrinter &, QWidget *) { return false; };
    PrinterSeam::install(h);
    placeUpright(QPoint(300, 200));
    ASSERT_TRUE(choose("FilePrint"));
    EXPECT_EQ(jobName, QStringLiteral("Untitled"));
    saveAs(dialogs, path(QStringLiteral("Festival Main Stage.bnx")));
    ASSERT_TRUE(choose("FilePrint"));
    EXPECT_EQ(jobName, QStringLiteral("Festival Main Stage"));
    PrinterSeam::reset();
}

// When no printer can be set up, File > Print
// says the plot could not be printed, and the stage is left as it was.
TEST_F(DialogsAndPrintFlow, PrintWithoutThePrintingSupportSaysSo) {
    PrinterSeam::Hooks h;
    h.newSetup = []() -> std::shared_ptr<QPrinter> { return nullptr; };
    PrinterSeam::install(h);
    placeUpright(QPoint(300, 200));
    const std::size_t placed = Plot::current().items.size();
    ASSERT_TRUE(choose("FilePrint"));
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_TRUE(dialogs.shown.last().startsWith(QStringLiteral("The plot could not be printed")))
        << dialogs.shown.last().toStdString();
    EXPECT_EQ(Plot::current().items.size(), placed);
    ASSERT_TRUE(choose("FilePageSetup")); // nothing to set up: no dialog, no message
    EXPECT_EQ(dialogs.shown.size(), 1);
    PrinterSeam::reset();
}

// In adjust mode a press on the curtain itself keeps the handles; a press on the bare stage
// below it ends adjust mode.
TEST_F(DialogsAndPrintFlow, APressOnTheCurtainKeepsAdjustMode) {
    ASSERT_TRUE(choose("CurtainBackdrop"));
    ASSERT_TRUE(choose("CurtainWings"));
    ASSERT_TRUE(choose("CurtainAdjust"));
    StageWindow &w = stage();
    // Adjust mode as the user sees it: the menu item ticked and the curtain's handles shown.
    const auto adjusting = [&w] {
        return menuItem("CurtainAdjust")->action()->isChecked() && w.curtainDepthHandle->isVisible();
    };
    ASSERT_TRUE(adjusting());
    ASSERT_FALSE(w.plot.curtain.isNull());
    clickStage(QPoint(w.plot.rightWingX + w.plot.curtain.width() / 2,
                      w.curtainDepthHandle->y() + w.plot.curtain.height() / 2));
    EXPECT_TRUE(adjusting()) << "a press on the curtain";
    clickStage(QPoint(w.stageCanvas->width() / 2, w.curtainDepthHandle->y() + w.plot.curtain.height() + 150));
    EXPECT_FALSE(adjusting()) << "a press on the stage below it";
}
