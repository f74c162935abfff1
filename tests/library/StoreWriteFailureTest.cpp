// A preferences store that cannot be written (here its folder is a file) is reported once per
// attempt, and what the user chose stays: the window's values, the library's new entries.
#include "LibraryFixture.h"
#include "app/Document.h"
#include "app/PrefsStore.h"

#include "dialogs/ImportDialog.h"
#include "dialogs/LicenceDialog.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageImportSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "library/Library.h"
#include "library/PrefsWrites.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <sqlite3.h>

namespace {
// Puts a file where the store's folder belongs, and the folder back afterwards.
struct FolderIsAFile {
    QString folder = QFileInfo(PrefsStore::path()).absolutePath();
    FolderIsAFile() {
        QDir(folder).removeRecursively();
        QFile f(folder);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a folder");
    }
    ~FolderIsAFile() {
        QFile::remove(folder);
        QDir().mkpath(folder);
    }
};
} // namespace

using StoreWriteFailureTest = LibraryFixture;

// A sound store that another program holds locked may be whole: the user's Save says it could
// not be saved, and the store, with every stream of the user's, stays where it is.
TEST_F(StoreWriteFailureTest, AStoreHeldByAnotherProgramIsNeverSetAside) {
    ASSERT_TRUE(PrefsWrites::writeConcur(true));
    ASSERT_TRUE(PrefsStore::write(QStringLiteral("mylibrary"), "kept"));
    stage();
    ScriptedDialogs dialogs;
    trigger("MorePreferences");
    PrefsWindow *p = PrefsWindow::existing();
    ASSERT_TRUE(p && p->isVisible());
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(PrefsStore::path()).constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    p->buttonRed->click();
    p->acceptButton->click();
    QApplication::processEvents();
    ASSERT_EQ(dialogs.shown.size(), 1) << dialogs.shown.join(u'|').toStdString();
    EXPECT_TRUE(dialogs.shown[0].startsWith("Your preferences could not be saved."));
    EXPECT_TRUE(dialogs.details[0].contains("in use by another program")) << dialogs.details[0].toStdString();

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    const QString folder = QFileInfo(PrefsStore::path()).absolutePath();
    EXPECT_TRUE(QDir(folder).entryList({QStringLiteral("BandlayouterPrefs.damaged-*")}).isEmpty());
    EXPECT_EQ(stream("mylibrary"), QByteArray("kept"));
    EXPECT_TRUE(PrefsStore::read(QStringLiteral("concur")).has_value());
    p->rejectButton->click(); // Cancel
}

TEST_F(StoreWriteFailureTest, PreferencesSaveSaysSoAndKeepsTheWindowsValues) {
    stage();
    std::optional<FolderIsAFile> blocked(std::in_place);
    ScriptedDialogs dialogs;
    trigger("MorePreferences");
    PrefsWindow *p = PrefsWindow::existing();
    ASSERT_TRUE(p && p->isVisible());
    p->buttonRed->click();
    p->button48->setChecked(true);
    p->acceptButton->click();
    QApplication::processEvents();

    ASSERT_EQ(dialogs.shown.size(), 1) << dialogs.shown.join(u'|').toStdString();
    EXPECT_TRUE(dialogs.shown[0].startsWith("Your preferences could not be saved."));
    ASSERT_EQ(PrefsWindow::existing(), p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_TRUE(p->buttonRed->isChecked());
    EXPECT_TRUE(p->button48->isChecked());
    EXPECT_EQ(PrefsStore::prefs().selectColor, QColor(255, 0, 0)); // in effect for this run
    EXPECT_EQ(Plot::current().bandHeight(), 125);

    // Once the folder is back, the same Save stores the values and closes the window.
    blocked.reset();
    p->acceptButton->click();
    QApplication::processEvents();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(stream("color"), PrefsWrites::colorBytes(QColor(255, 0, 0)));
    EXPECT_EQ(stream("inputs"), bools({true, false, false}));
    EXPECT_FALSE(PrefsWindow::existing() && PrefsWindow::existing()->isVisible());
}

TEST_F(StoreWriteFailureTest, AnAgreementThatCannotBeStoredIsReported) {
    {
        FolderIsAFile blocked;
        ScriptedDialogs dialogs;
        LicenceDialog::instance().acceptButton->click();
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_TRUE(dialogs.shown[0].contains("asked again"));
        EXPECT_TRUE(app->agreed); // for this run
    }
    app->agreed = false;
    do_prefs(*app);
    EXPECT_FALSE(app->agreed) << "nothing was stored, as the message said";
}

TEST_F(StoreWriteFailureTest, LibraryEntriesThatCannotBeStoredAreReportedAndKeptForTheRun) {
    StageWindow &w = stage();
    FolderIsAFile blocked;
    ScriptedDialogs dialogs;

    w.plot.floor = solid(120, 80);
    StageSaveSheet::instance().ShowWithin();
    StageSaveSheet *save = window<StageSaveSheet>();
    ASSERT_TRUE(save);
    save->nameField->setText("Club");
    save->acceptButton->click();

    dialogs.openFiles = {imageFile("Kick.png", 30, 30)};
    trigger("FileImport");
    ImportDialog *keep = window<ImportDialog>();
    ASSERT_TRUE(keep);
    keep->acceptButton->click();

    Library::saveGroup(solid(60, 40), "Horns");

    ASSERT_EQ(dialogs.shown.size(), 3) << dialogs.shown.join(u'|').toStdString();
    const char *const names[] = {"\"Club\"", "\"Kick\"", "\"Horns\""};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(dialogs.shown[i].contains(names[i])) << dialogs.shown[i].toStdString();
        EXPECT_TRUE(dialogs.shown[i].contains("could not be saved for later"))
            << dialogs.shown[i].toStdString();
    }
    EXPECT_EQ(LibraryMenus::captions(Entry::StageGet), QStringList{"Club"});
    EXPECT_EQ(LibraryMenus::captions(Entry::Import), QStringList{"Kick"});
    EXPECT_EQ(LibraryMenus::captions(Entry::Group), QStringList{"Horns"});
}

// Stage > Import's OK scales the items of this plot to its floor and writes no preference, so a
// store that cannot be written has nothing to report; the import goes on, and the Preferences
// window is not left open behind its sheets.
TEST_F(StoreWriteFailureTest, AnImportWritesNoSettingToAStoreThatCannotBeWritten) {
    stage();
    PrefsStore::prefs().scaleToStage = false;
    Plot::current().floorKeepsItemSizes = false;
    PrefsWindow::instance(Document::open(), PrefsStore::prefs()).show();
    FolderIsAFile blocked;
    ScriptedDialogs dialogs;
    trigger("StageImport");
    StageImportSheet *sheet = window<StageImportSheet>();
    ASSERT_TRUE(sheet);
    sheet->widthField->setText("30");
    sheet->acceptButton->click();
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'|').toStdString();
    EXPECT_TRUE(PrefsStore::prefs().scaleToStage) << "in effect for this plot";
    EXPECT_FALSE(PrefsWindow::existing() && PrefsWindow::existing()->isVisible());
    ASSERT_NE(StageAlignSheet::existing(), nullptr);
    EXPECT_TRUE(StageAlignSheet::existing()->isVisible()) << "the import goes on";
}
