// File > Import: arming, keeping in the Imports library, the rename on a clash, deleting.
#include "LibraryFixture.h"
#include "app/Document.h"
#include "document/PlotState.h"
#include "library/UserLibrary.h"

#include "dialogs/ImportDeleteDialog.h"
#include "dialogs/ImportDialog.h"
#include "dialogs/ImportRenameDialog.h"
#include "insert/LoadInWindow.h"
#include "menus/CommandDispatch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using ImportTest = LibraryFixture;

namespace {
// Runs File > Import with the file dialog answered by path, and returns the import dialog that
// opens. It returns null when none does, as for a picture that cannot be read, so callers check
// the result before using it.
ImportDialog *importFile(ScriptedDialogs &dialogs, const QString &path) {
    dialogs.openFiles = {path};
    EXPECT_TRUE(CommandDispatch::run("FileImport"));
    // The list of top-level widgets includes hidden ones, so a dialog that no longer shows must be
    // passed over.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<ImportDialog *>(w); d && d->isVisible())
            return d;
    return nullptr;
}
} // namespace

TEST_F(ImportTest, SaveKeepsTheImportAndAClashingNameIsRenamed) {
    StageWindow &w = stage();
    ScriptedDialogs dialogs;
    ImportDialog *ask = importFile(dialogs, imageFile("Kick.Top.png", 900, 40));
    ASSERT_TRUE(ask);
    // The name ends at the first dot, not at the extension: Kick.Top.png gives Kick.
    EXPECT_EQ(w.inserting.importName, "Kick");
    // Asks for a canvas as wide as the picture, 900, only where the window may grow that wide.
    // With a smaller maximum width the canvas is compared with itself.
    EXPECT_EQ(w.stageCanvas->width(), 900 > w.maximumWidth() ? w.stageCanvas->width() : 900);
    ask->acceptButton->click();
    EXPECT_TRUE(Document::open().pending.placing);
    EXPECT_EQ(Document::open().pending.pick_name, "Kick");
    EXPECT_TRUE(Document::open().pending.is_import());
    EXPECT_EQ(LoadInWindow::instance(Document::open()).nameStrip->text(), "Kick");
    // Saving hands the import over to pending, so what the window held for the dialog must be
    // cleared, ready for the next import.
    EXPECT_FALSE(w.inserting.saveImport);
    EXPECT_TRUE(w.inserting.importName.isEmpty());
    // As with the groups, an empty string comes first and the first import is at index 1.
    EXPECT_EQ(UserLibrary::current().importNames, (QStringList{QString(), "Kick"}));
    EXPECT_EQ(stream("importfile"), LibraryStreams::listBytes(true, UserLibrary::current().importNames));
    EXPECT_EQ(LibraryStreams::readPictureEntry(stream("Kick"))->width(), 900);
    EXPECT_EQ(LibraryMenus::captions(Entry::Import), QStringList{"Kick"});
    EXPECT_EQ(LibraryMenus::captions(Entry::ImportDelete), QStringList{"Kick"});

    // "kick" clashes with the entry Kick: the rename dialog, which refuses KICK and "-".
    ask = importFile(dialogs, imageFile("kick.png", 30, 30));
    ASSERT_TRUE(ask);
    ask->acceptButton->click();
    ImportRenameDialog *rename = window<ImportRenameDialog>();
    ASSERT_TRUE(rename);
    EXPECT_TRUE(rename->messageLabel->text().contains("matches one already in the 'Imports' menu"));
    EXPECT_EQ(rename->nameField->text(), "kick");
    EXPECT_EQ(rename->nameField->selectedText(), "kick");
    // Only KICK repeats an import. The "-" and "Delete" are refused with the same message although
    // no import has those names.
    for (const char *name : {"KICK", "-", "Delete"}) {
        rename->nameField->setText(name);
        rename->acceptButton->click();
        EXPECT_EQ(dialogs.shown.last(),
                  "That name is already in the 'Imports' menu. Please use a different name.");
    }
    rename->nameField->setText("Kick2");
    rename->acceptButton->click();
    EXPECT_EQ(Document::open().pending.pick_name, "Kick2");
    // The menu shows the later import above the earlier one, while the stored list below keeps the
    // order in which they were added.
    EXPECT_EQ(LibraryMenus::captions(Entry::Import), (QStringList{"Kick2", "Kick"}));
    EXPECT_EQ(LibraryStreams::readList(stream("importfile")).names, (QStringList{"Kick", "Kick2"}));
    // The names and the imports are held in two lists, which must stay equally long for an index
    // to fit both.
    EXPECT_EQ(app->impname.size(), qsizetype(app->imports.size()));
}

TEST_F(ImportTest, ANameOfTheStoresOwnStreamsGoesThroughTheRename) {
    stage();
    ScriptedDialogs dialogs;
    ImportDialog *ask = importFile(dialogs, imageFile("stagefile.png", 20, 20));
    ASSERT_TRUE(ask);
    ask->acceptButton->click();
    ImportRenameDialog *rename = window<ImportRenameDialog>();
    ASSERT_TRUE(rename);
    // The Imports menu has no "stagefile": the dialog says what is wrong with the name.
    EXPECT_EQ(rename->messageLabel->text(),
              "That name is already used by your library or your settings. Please use a different name.");
    // Accepting the name unchanged is refused with a message, and the dialog stays in use for the
    // Cancel Import below.
    rename->acceptButton->click();
    EXPECT_FALSE(dialogs.shown.isEmpty());
    // Nothing may have been written under the reserved name, even though the save was tried twice.
    EXPECT_FALSE(PrefsStore::read("stagefile"));
    rename->rejectButton->click(); // Cancel Import
    EXPECT_FALSE(Document::open().pending.placing);
    EXPECT_FALSE(Document::open().pending.is_import());
}

TEST_F(ImportTest, APictureThatWontDecodeIsReported) {
    stage();
    QFile bad(dir.filePath("broken.jpg"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Begins like a JPEG file but has no picture data behind it, so the file opens and only the
    // decoding fails.
    bad.write(QByteArray("\xFF\xD8\xFF\xE0 truncated", 15));
    bad.close();
    ScriptedDialogs dialogs;
    EXPECT_EQ(importFile(dialogs, bad.fileName()), nullptr);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].startsWith("The picture \"broken.jpg\" could not be opened."));
    EXPECT_TRUE(dialogs.shown[0].endsWith("."))
        << dialogs.shown[0].toStdString(); // the reason, as a sentence
    EXPECT_EQ(app->imports.size(), 1u);
}

TEST_F(ImportTest, ChoosingAndDeletingAKeptImport) {
    StageWindow &w = stage();
    ScriptedDialogs dialogs;
    for (const char *name : {"Amp", "Drum"}) {
        ImportDialog *ask = importFile(dialogs, imageFile(QString::fromLatin1(name) + ".png", 40, 30));
        ASSERT_TRUE(ask);
        ask->acceptButton->click();
    }
    // Saving an import arms it for placing. That is undone here, so that the check after the menu
    // choice shows the choice itself arming Amp.
    Document::open().pending.placing = false;
    PlotState::markSaved();
    MenuItem *imports = LibraryMenus::menu(Entry::Import);
    // Drum was imported last and stands at Item(0), so Amp is Item(1).
    CommandDispatch::choose(imports->Item(1)); // Amp
    EXPECT_TRUE(Document::open().pending.placing);
    EXPECT_EQ(Document::open().pending.pick_name, "Amp");
    EXPECT_FALSE(PlotState::changed()) << "arming places nothing yet";

    // Only labels given for Amp lose the mark: the name itself or with the plot's "." and number.
    const char *const labels[] = {"Amp", "Amp.1", "AMP.2", "Amplifier", "Amp2", "Amp.x", "Drum"};
    // The first three must lose the mark and the other four keep it: Amplifier and Amp2 have no
    // dot after the name, Amp.x has no number after the dot, and Drum is another import. The check
    // below relies on this order through i >= 3.
    for (const char *label : labels) {
        auto item = std::make_shared<StageItem>();
        item->label = QString::fromLatin1(label);
        item->imported = true;
        Plot::current().items.push_back(item);
    }
    CommandDispatch::choose(LibraryMenus::menu(Entry::ImportDelete)->Item(1)); // Amp
    ImportDeleteDialog *ask = window<ImportDeleteDialog>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->nameLabel->text(), "Amp?");
    EXPECT_EQ(ask->source, "import");
    ask->acceptButton->click();
    for (size_t i = 0; i < std::size(labels); ++i)
        EXPECT_EQ(Plot::current().items[i]->imported, i >= 3) << labels[i];
    EXPECT_EQ(LibraryMenus::captions(Entry::Import), QStringList{"Drum"});
    EXPECT_EQ(LibraryStreams::readList(stream("importfile")).names, QStringList{"Drum"});
    EXPECT_FALSE(PrefsStore::read("Amp"));
    // Deletes without the question, to reach the state after the last import: the list stream
    // stays, emptied, and hasImports turns false.
    Library::deleteEntry("Drum", "import");
    EXPECT_EQ(stream("importfile"), QByteArray("\x01\x00\x00\x00\x00", 5));
    EXPECT_FALSE(UserLibrary::current().hasImports);
    (void)w;
}

// A name too long for the question's line keeps its start and its end in sight, and the whole of
// it is in the tooltip and what a screen reader reads.
TEST_F(ImportTest, TheDeleteQuestionShowsBothEndsOfALongName) {
    stage();
    ScriptedDialogs dialogs;
    // Sixty capital omegas between two readable ends make the name too wide for the line, and also
    // take it beyond the Latin-1 characters.
    const QString name =
        QStringLiteral("Drum riser ") + QString(60, QChar(0x03A9)) + QStringLiteral(" left end");
    ImportDialog *ask = importFile(dialogs, imageFile(name + ".png", 40, 30));
    ASSERT_TRUE(ask);
    ask->acceptButton->click();
    CommandDispatch::choose(LibraryMenus::menu(Entry::ImportDelete)->Item(0));
    ImportDeleteDialog *del = window<ImportDeleteDialog>();
    ASSERT_TRUE(del);
    const QLabel *line = del->nameLabel;
    EXPECT_TRUE(line->text().startsWith("Drum riser")) << line->text().toStdString();
    EXPECT_TRUE(line->text().endsWith("left end?")) << line->text().toStdString();
    // Measured in the label's own font, so the shortened text must really fit and not be cut off
    // by the label.
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());
    // The question mark belongs to the full text too, as it does to the shortened one.
    EXPECT_EQ(line->toolTip(), name + "?");
    EXPECT_EQ(line->accessibleName(), name + "?");
    del->rejectButton->click();
}

// A picture larger than the stage grows the window when it is placed, but no further than the
// screen, and the window is moved to lie whole on it: its title bar stays where it can be grabbed.
TEST_F(ImportTest, APlacedPictureGrowsTheWindowOnlyWithinTheScreen) {
    StageWindow &w = stage();
    const QRect avail = w.screen()->availableGeometry();
    // Starts a third of the way into the screen, so that growing to the right and downwards soon
    // meets the edge and the window has to move as well.
    w.move(avail.left() + avail.width() / 3, avail.top() + avail.height() / 3);
    ScriptedDialogs dialogs;
    ImportDialog *ask = importFile(dialogs, imageFile("Backline.png", 1000, 800));
    ASSERT_TRUE(ask);
    EXPECT_TRUE(avail.contains(w.frameGeometry())) << "the import's own growth keeps it on the screen too";
    ask->rejectButton->click(); // "Don't Save": armed for placing
    ASSERT_TRUE(Document::open().pending.is_import());
    // placed near the bottom right corner, so that it reaches far past the stage
    const QPoint at(w.stageCanvas->width() - 20, w.stageCanvas->height() - 20);
    QTest::mouseClick(w.stageCanvas, Qt::LeftButton, {}, at);
    // Lets the events of the resize and the move be handled before the frame is measured.
    QApplication::processEvents();
    ASSERT_EQ(Plot::current().items.size(), 1u);
    // Without this check a window that never grew would pass, since it would lie on the screen as
    // well.
    EXPECT_GT(w.width(), 720);
    EXPECT_TRUE(avail.contains(w.frameGeometry()))
        << "frame " << w.frameGeometry().x() << "," << w.frameGeometry().y() << " "
        << w.frameGeometry().width() << "x" << w.frameGeometry().height();
}
