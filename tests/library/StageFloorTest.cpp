// Saved stage floors: create, save, get back, and remove them, in memory, menus and store.
#include "LibraryFixture.h"
#include "app/PrefsStore.h"
#include "dialogs/FloorCommands.h"
#include "dialogs/LibraryChoices.h"
#include "document/PlotState.h"
#include "library/SaveInLibrary.h"
#include "library/UserLibrary.h"

#include <QRegularExpression>

#include "catalogue/Catalogue.h"
#include "common/ProgressWatch.h"
#include "dialogs/GroupSaveSheet.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageImportSheet.h"
#include "dialogs/StageRemoveSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "library/Library.h"
#include "library/StageFloors.h"
#include "menus/CommandDispatch.h"
#include "platform/BusyCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>
#include <functional>

class StageFloorTest : public LibraryFixture {
  protected:
    // Stage > Create, past the edge chooser, to the floor-size sheet filled with a size in feet.
    StageSizeSheet *sizeSheet(const char *width, const char *depth) {
        if (!CommandDispatch::run("StageCreate"))
            return nullptr;
        StageAlignSheet *chooser = window<StageAlignSheet>();
        if (!chooser)
            return nullptr;
        chooser->acceptButton->click();
        StageSizeSheet *size = window<StageSizeSheet>();
        if (size) {
            size->widthField->setText(width);
            size->depthField->setText(depth);
        }
        return size;
    }
    // `floor` saved in the library under `name` with its width and depth, and no floor left in use.
    void saveFloor(const QString &name, const Picture &floor, const char *width, const char *depth) {
        StageWindow &w = stage();
        w.plot.floor = floor;
        app->document.plot.floorSizeWidth = width;
        app->document.plot.floorSizeDepth = depth;
        SaveInLibrary::floor(w.plot, w.document.history, name, &w);
        w.plot.floor = Picture();
        w.plot.hasFloor = false;
    }
};

namespace {
void choose(LibraryMenus::Entry kind, const QString &caption) {
    MenuItem *m = LibraryMenus::menu(kind);
    for (int i = 0; i < m->Count(); ++i)
        if (m->Item(i)->shownText() == caption) {
            CommandDispatch::choose(m->Item(i));
            return;
        }
    ADD_FAILURE() << "no entry " << caption.toStdString();
}
} // namespace

TEST_F(StageFloorTest, CreateBuildsTheFloorAndSavesItUnderAName) {
    StageWindow &w = stage();
    PrefsStore::prefs().scaleToStage = true;
    ASSERT_TRUE(CommandDispatch::run("StageCreate"));
    StageAlignSheet *chooser = window<StageAlignSheet>();
    ASSERT_TRUE(chooser && chooser->created);
    chooser->buttonmiddle->click();
    EXPECT_FALSE(w.plot.floorAtTop);
    chooser->acceptButton->click();
    StageSizeSheet *size = window<StageSizeSheet>();
    ASSERT_TRUE(size);
    ScriptedDialogs dialogs;
    size->acceptButton->click(); // empty fields are refused
    EXPECT_EQ(dialogs.shown, QStringList{"Please enter dimensions for stage width and depth."});
    size->widthField->setText("20");
    size->depthField->setText("10");
    size->acceptButton->click();
    QApplication::processEvents();
    // 18 pixels a foot from edge to edge: the stage's edges lie within its size.
    EXPECT_EQ(w.plot.floor.width(), 20 * 18);
    EXPECT_EQ(w.plot.floor.height(), 10 * 18);
    EXPECT_EQ(w.plot.floorTop,
              (w.stageCanvas->height() - Plot::current().bandHeight()) / 2 - w.plot.floor.height() / 2);
    EXPECT_EQ(app->document.plot.floorSizeWidth, "20");
    EXPECT_TRUE(w.plot.hasFloor); // in use before it is saved, so the plot keeps it

    StageSaveSheet *save = window<StageSaveSheet>();
    ASSERT_TRUE(save);
    save->nameField->setText("Club");
    save->acceptButton->click();
    EXPECT_TRUE(w.plot.hasFloor);
    EXPECT_EQ(UserLibrary::current().stageNames, (QStringList{QString(), "Club"}));
    EXPECT_EQ(UserLibrary::current().stageSpecs.last(), "20+10");
    EXPECT_EQ(stream("stagefile"), LibraryStreams::listBytes(true, UserLibrary::current().stageNames));
    const auto club = LibraryStreams::readStageEntry(stream("Club"));
    EXPECT_EQ(club.spec, "20+10");
    EXPECT_EQ(club.picture->image(), w.plot.floor.image());
    EXPECT_EQ(LibraryMenus::captions(Entry::StageGet), QStringList{"Club"});
}

// A floor deeper than the stage area grows the window at once, so the whole floor shows
// above the list band without reopening the plot.
TEST_F(StageFloorTest, CreatingADeepFloorGrowsTheWindowToShowItWhole) {
    StageWindow &w = stage();
    w.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    PrefsStore::prefs().scaleToStage = true;
    StageSizeSheet *size = sizeSheet("30", "40");
    ASSERT_TRUE(size);
    size->acceptButton->click();
    QApplication::processEvents();
    ASSERT_GT(w.plot.floor.height(), 576 - Plot::current().bandHeight()) << "deeper than the stage area";
    EXPECT_GE(w.stageCanvas->height() - Plot::current().bandHeight(), w.plot.floor.height());
    EXPECT_GE(w.stageCanvas->width(), w.plot.floor.width());
    EXPECT_GE(w.plot.floorTop, 0) << "the floor's top is on the stage";
}

TEST_F(StageFloorTest, GetPutsTheSavedFloorBackAndDeleteOffersThePlot) {
    StageWindow &w = stage();
    saveFloor("Hall", solid(300, 200), "30", "20");
    saveFloor("Club", solid(100, 100, Qt::gray), "10", "10");
    EXPECT_EQ(LibraryMenus::captions(Entry::StageGet), (QStringList{"Club", "Hall"}));

    choose(Entry::StageGet, "Hall");
    StageAlignSheet *chooser = window<StageAlignSheet>();
    ASSERT_TRUE(chooser && chooser->get);
    EXPECT_EQ(app->document.plot.floorSizeWidth, "30");
    EXPECT_EQ(app->document.plot.floorSizeDepth, "20");
    PlotState::markSaved();
    chooser->acceptButton->click(); // "Top Center"
    EXPECT_TRUE(w.plot.floorAtTop);
    EXPECT_EQ(w.plot.floorTop, 0);
    const int floorLeft = w.plot.floorShownAt(w.stageCanvas->size(), w.plot.bandHeight()).x();
    EXPECT_EQ(floorLeft, w.stageCanvas->width() / 2 - 150);
    EXPECT_TRUE(PlotState::changed());
    EXPECT_TRUE(PrefsStore::prefs().scaleToStage);
    EXPECT_EQ(w.stageCanvas->Backdrop().image().pixel(floorLeft + 5, 5), solid(1, 1).image().pixel(0, 0));

    // The floor in use is the library's own picture: Both and Plot are offered.
    choose(Entry::StageDelete, "Hall");
    StageRemoveSheet *sheet = window<StageRemoveSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->buttonboth->isVisibleTo(sheet));
    EXPECT_EQ(sheet->messageLabel->text(),
              "Would you like to remove \"Hall\" from the menu or from your stage plot?");
    ScriptedDialogs dialogs;
    sheet->buttonboth->click();
    EXPECT_EQ(dialogs.shown, QStringList{"The stage \u201CHall\u201D will be removed from the Stage menus."});
    EXPECT_FALSE(w.plot.hasFloor);
    EXPECT_TRUE(w.plot.floor.isNull());
    EXPECT_EQ(UserLibrary::current().stageNames, (QStringList{QString(), "Club"}));
    EXPECT_EQ(UserLibrary::current().stageCount, 1);
    EXPECT_EQ(UserLibrary::current().stagePictures.size(), 2u);
    EXPECT_EQ(LibraryMenus::captions(Entry::StageDelete), QStringList{"Club"});
    EXPECT_EQ(LibraryStreams::readList(stream("stagefile")).names, QStringList{"Club"});
    EXPECT_FALSE(PrefsStore::read("Hall"));

    // Not the floor in use: only Cancel and Yes; removing the last one deletes "stagefile".
    QApplication::processEvents();
    choose(Entry::StageDelete, "Club");
    sheet = window<StageRemoveSheet>();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->buttonboth->isVisibleTo(sheet));
    EXPECT_EQ(sheet->buttonmenu->text(), "Yes");
    EXPECT_EQ(sheet->buttonmenu->x(), 279);
    EXPECT_EQ(sheet->buttoncancel->x(), 187);
    sheet->buttonmenu->click();
    EXPECT_FALSE(PrefsStore::read("stagefile"));
    EXPECT_FALSE(UserLibrary::current().hasFloors);
    EXPECT_TRUE(LibraryMenus::captions(Entry::StageGet).isEmpty());
}

TEST_F(StageFloorTest, ImportedFloorTakesTheTypedWidthAndKeepsItsProportions) {
    StageWindow &w = stage();
    const QString file = imageFile("Big.Room.png", 1000, 750);
    ScriptedDialogs dialogs;
    dialogs.openFiles = {file};
    w.plot.floorAtTop = true;
    FloorCommands::importFloor(20);
    EXPECT_EQ(w.plot.floor.width(), 360);
    EXPECT_EQ(w.plot.floor.height(), 270);
    EXPECT_EQ(app->document.plot.floorSizeWidth, "20");
    EXPECT_EQ(app->document.plot.floorSizeDepth, "15");
    EXPECT_TRUE(PlotState::changed());
    StageSaveSheet *save = window<StageSaveSheet>();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->nameField->text(), "Big");
    // A name the store keeps for a setting is refused.
    save->nameField->setText("Metrics");
    save->acceptButton->click();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(UserLibrary::current().stageCount, 0);

    // A file that is not a picture: a clear message, nothing changes.
    QFile bad(dir.filePath("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not an image");
    bad.close();
    dialogs.openFiles = {bad.fileName()};
    const Picture before = w.plot.floor;
    FloorCommands::importFloor(20);
    EXPECT_TRUE(dialogs.shown.last().startsWith("The picture \"bad.png\" could not be opened."));
    EXPECT_EQ(w.plot.floor.image(), before.image());
}

namespace {
// Stage > Create up to the floor-size sheet, with the width and depth typed and OK pressed.
StageSizeSheet *createFloor(const QString &width, const QString &depth) {
    LibraryFixture::trigger("StageCreate");
    StageAlignSheet *chooser = LibraryFixture::window<StageAlignSheet>();
    EXPECT_TRUE(chooser);
    if (!chooser)
        return nullptr;
    chooser->acceptButton->click();
    QApplication::processEvents();
    StageSizeSheet *size = LibraryFixture::window<StageSizeSheet>();
    EXPECT_TRUE(size);
    if (!size)
        return nullptr;
    size->widthField->setText(width);
    size->depthField->setText(depth);
    size->acceptButton->click();
    QApplication::processEvents();
    return size;
}

// A 20 x 10 floor made with Stage > Create and kept out of the library ("Don't Save"): the
// plot's own.
void floorOfThePlotAlone() {
    createFloor("20", "10");
    StageSaveSheet *save = LibraryFixture::window<StageSaveSheet>();
    ASSERT_TRUE(save);
    save->rejectButton->click(); // Don't Save
    QApplication::processEvents();
}
} // namespace

// A floor made with Stage > Create belongs to the plot whether or not it goes into the library.
TEST_F(StageFloorTest, ACreatedFloorNotSavedInTheLibraryIsSavedWithThePlot) {
    StageWindow &w = stage();
    PrefsStore::prefs().scaleToStage = true;
    PlotState::markSaved();
    ScriptedDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(floorOfThePlotAlone());
    EXPECT_TRUE(w.plot.hasFloor);
    EXPECT_TRUE(PlotState::changed()) << "a new floor is a change to the plot";
    EXPECT_EQ(UserLibrary::current().stageCount, 0);
    const QImage floor = w.plot.floor.image();
    ASSERT_FALSE(floor.isNull());

    const QString path = dir.filePath("Gig.bnx");
    dialogs.saveFiles = {path};
    trigger("FileSave");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(PlotState::changed());

    // Close the plot, then open the file again.
    w.close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(StageWindow::existing(), nullptr);
    dialogs.openFiles = {path};
    trigger("FileOpen");
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'|').toStdString();
    StageWindow *reopened = StageWindow::existing();
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(reopened->plot.hasFloor);
    ASSERT_FALSE(reopened->plot.floor.isNull());
    EXPECT_EQ(reopened->plot.floor.image().size(), floor.size());
    EXPECT_EQ(reopened->plot.floor.image().convertToFormat(floor.format()), floor);
}

// A floor wider or deeper than a stored picture may be is refused before anything changes,
// and the largest floor accepted can be saved in the library and read back.
TEST_F(StageFloorTest, CreateRefusesAFloorTooLargeToStore) {
    StageWindow &w = stage();
    struct Case {
        bool metric, scaled;
    } const cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    for (const Case &c : cases) {
        PrefsStore::prefs().metric = c.metric;
        PrefsStore::prefs().scaleToStage = c.scaled;
        // The largest width the message offers fits, one more does not.
        const QString refusal = StageFloors::createRefusal(999, 99, c.metric);
        ASSERT_TRUE(refusal.contains("8192")) << refusal.toStdString();
        int largest = 0;
        while (StageFloors::createRefusal(largest + 1, 0, c.metric).isEmpty())
            ++largest;
        EXPECT_LE(StageFloors::createdSize(largest, 99, c.metric).width(), PictureBlob::maxSide);
        EXPECT_TRUE(refusal.contains(QStringLiteral(" %1 %2 wide").arg(largest).arg(c.metric ? "m." : "ft.")))
            << refusal.toStdString();
        // 99 deep fits: the message names only the side that is too large
        EXPECT_FALSE(refusal.contains(QRegularExpression(QStringLiteral("\\d (ft|m)\\. deep"))))
            << refusal.toStdString();
    }

    // 999 x 99 metres: a picture of 59,000 pixels and gigabytes of memory.
    PrefsStore::prefs().metric = true;
    PrefsStore::prefs().scaleToStage = false;
    const Picture before = w.plot.floor;
    const int canvasWidth = w.stageCanvas->width();
    ScriptedDialogs dialogs;
    StageSizeSheet *size = createFloor("999", "99");
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown[0].contains("8192"));
    EXPECT_EQ(window<StageSizeSheet>(), size) << "the sheet stays open to take a smaller stage";
    EXPECT_EQ(window<StageSaveSheet>(), nullptr);
    EXPECT_TRUE(w.inserting.floorWidthText.isEmpty());
    EXPECT_TRUE(app->document.plot.floorSizeWidth.isEmpty());
    EXPECT_TRUE(w.plot.floor.isNull() && before.isNull());
    EXPECT_FALSE(w.plot.hasFloor);
    EXPECT_EQ(w.stageCanvas->width(), canvasWidth);

    // The largest width that fits: built, saved in the library and read back from the store.
    int largest = 0;
    while (StageFloors::createRefusal(largest + 1, 99, true).isEmpty())
        ++largest;
    size->widthField->setText(QString::number(largest));
    size->acceptButton->click();
    QApplication::processEvents();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(w.plot.floor.width(), StageFloors::createdSize(largest, 99, true).width());
    StageSaveSheet *save = window<StageSaveSheet>();
    ASSERT_TRUE(save);
    save->nameField->setText("Arena");
    save->acceptButton->click();
    const auto arena = LibraryStreams::readStageEntry(stream("Arena"));
    ASSERT_TRUE(arena.picture.has_value());
    EXPECT_EQ(arena.picture->image().size(), w.plot.floor.image().size());
}

// A stage named like a saved one in another case would replace its stream: refused.
TEST_F(StageFloorTest, ANameAlreadySavedInAnyCaseIsRefused) {
    StageWindow &w = stage();
    w.plot.floor = solid(120, 80);
    app->document.plot.floorSizeWidth = "6";
    app->document.plot.floorSizeDepth = "4";
    SaveInLibrary::floor(w.plot, w.document.history, "Club", &w);
    const QByteArray stored = stream("Club");

    w.plot.floor = solid(200, 90, Qt::gray);
    ScriptedDialogs dialogs;
    StageSaveSheet::instance().ShowWithin();
    StageSaveSheet *save = window<StageSaveSheet>();
    ASSERT_TRUE(save);
    qsizetype refused = 0;
    for (const char *name : {"club", "CLUB", "Club"}) {
        save->nameField->setText(name);
        save->acceptButton->click();
        ASSERT_EQ(dialogs.shown.size(), ++refused) << name;
        EXPECT_EQ(dialogs.shown.last(),
                  "That name is already used for a saved stage. Please enter a different name.");
        ASSERT_TRUE(save->isVisible()) << name;
    }
    EXPECT_EQ(UserLibrary::current().stageNames, (QStringList{QString(), "Club"}));
    EXPECT_EQ(LibraryMenus::captions(Entry::StageGet), QStringList{"Club"});
    EXPECT_EQ(stream("Club"), stored);
    save->nameField->setText("Club 2");
    save->acceptButton->click();
    EXPECT_EQ(LibraryStreams::readList(stream("stagefile")).names, (QStringList{"Club", "Club 2"}));
}

// Cancelling the file dialog of Stage > Import, or a refused picture, changes nothing.
TEST_F(StageFloorTest, ACancelledOrRefusedImportLeavesTheStageAsItWas) {
    StageWindow &w = stage();
    QFile bad(dir.filePath("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not an image");
    bad.close();
    struct Case {
        const char *what;
        int width;    // typed in the import sheet
        QString file; // chosen in the file dialog; empty: cancelled
    } const cases[] = {
        {"cancelled", 20, QString()},
        {"not a picture", 20, bad.fileName()},
        {"larger than the screen", 99, imageFile("Room.png", 400, 300)},
    };
    PrefsStore::prefs().metric = true; // 99 m is 5841 pixels: wider than any screen the tests run on
    for (const Case &c : cases) {
        app->document.plot.floorSizeWidth = "7";
        app->document.plot.floorSizeDepth = "5";
        w.inserting.importName = "before";
        PlotState::markSaved();
        ScriptedDialogs dialogs;
        if (!c.file.isEmpty())
            dialogs.openFiles = {c.file};
        trigger("StageImport");
        StageImportSheet *specs = window<StageImportSheet>();
        ASSERT_TRUE(specs) << c.what;
        specs->dontScaleBox->click(); // Don't Scale: the preference stays as it is
        specs->widthField->setText(QString::number(c.width));
        specs->acceptButton->click();
        QApplication::processEvents();
        StageAlignSheet *chooser = window<StageAlignSheet>();
        ASSERT_TRUE(chooser) << c.what;
        chooser->acceptButton->click();
        QApplication::processEvents();

        EXPECT_FALSE(w.plot.hasFloor) << c.what;
        EXPECT_TRUE(w.plot.floor.isNull()) << c.what;
        EXPECT_EQ(app->document.plot.floorSizeWidth, "7") << c.what;
        EXPECT_EQ(app->document.plot.floorSizeDepth, "5") << c.what;
        EXPECT_EQ(w.inserting.importName, "before") << c.what;
        EXPECT_FALSE(PlotState::changed()) << c.what;
        EXPECT_EQ(window<StageSaveSheet>(), nullptr) << c.what;
        EXPECT_EQ(dialogs.shown.size(), c.file.isEmpty() ? 0 : 1) << c.what;
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The chooser's close button, Alt+F4 (both a close event) and Escape end Stage > Create
// as a cancel: no floor-size sheet, the alignment and the floor as they were.
TEST_F(StageFloorTest, ClosingTheAlignChooserCancelsCreate) {
    StageWindow &w = stage();
    const struct {
        const char *way;
        std::function<void(StageAlignSheet &)> close;
    } ways[] = {
        {"close button", [](StageAlignSheet &c) { c.close(); }},
        {"Escape", [](StageAlignSheet &c) { QTest::keyClick(&c, Qt::Key_Escape); }},
    };
    for (const auto &way : ways) {
        w.plot.floorAtTop = true;
        ASSERT_TRUE(CommandDispatch::run("StageCreate")) << way.way;
        StageAlignSheet *chooser = window<StageAlignSheet>();
        ASSERT_TRUE(chooser) << way.way;
        EXPECT_TRUE(chooser->windowFlags() & Qt::WindowCloseButtonHint) << way.way;
        chooser->buttonmiddle->click();
        ASSERT_FALSE(w.plot.floorAtTop);
        way.close(*chooser);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(StageAlignSheet::existing(), nullptr) << way.way;
        EXPECT_EQ(window<StageSizeSheet>(), nullptr) << way.way;
        EXPECT_TRUE(w.plot.floorAtTop) << way.way;
        EXPECT_TRUE(w.plot.floor.isNull()) << way.way;
        EXPECT_FALSE(w.plot.hasFloor) << way.way;
    }
    // The next Create starts afresh and goes on by OK as before.
    StageSizeSheet *size = sizeSheet("20", "10");
    ASSERT_TRUE(size);
    // The sheet's title bar shows the command it came from, never the class's own name.
    EXPECT_EQ(size->windowTitle(), QStringLiteral("Create"));
    EXPECT_FALSE(size->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    size->rejectButton->click();
}

// Getting a saved floor has put it in place before the chooser asks where it sits: closing the
// chooser shows the floor as OK would, with the alignment chosen, never a floor in use unseen.
TEST_F(StageFloorTest, ClosingTheAlignChooserOfAGetShowsTheFloor) {
    StageWindow &w = stage();
    saveFloor("Hall", solid(300, 200), "30", "20");
    choose(Entry::StageGet, "Hall");
    StageAlignSheet *chooser = window<StageAlignSheet>();
    ASSERT_TRUE(chooser && chooser->get);
    chooser->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(StageAlignSheet::existing(), nullptr);
    EXPECT_TRUE(w.plot.hasFloor);
    EXPECT_TRUE(w.plot.floorAtTop);
    const int floorLeft = w.plot.floorShownAt(w.stageCanvas->size(), w.plot.bandHeight()).x();
    EXPECT_EQ(w.stageCanvas->Backdrop().image().pixel(floorLeft + 5, 5), solid(1, 1).image().pixel(0, 0));
}

// Every sheet of the stage window opens attached to it: centred over the stage window's top
// edge, just below its menu bar, not where the window manager would put a new window.
TEST_F(StageFloorTest, SheetsOpenAttachedToTheStageWindow) {
    StageWindow &w = stage();
    w.show();
    w.move(70, 50);
    QApplication::processEvents();
    const auto expectAttached = [&w](QWidget *sheet, const char *which) {
        ASSERT_TRUE(sheet) << which;
        const QRect s = w.geometry(), d = sheet->geometry();
        const int menuBottom = w.menuBar()->isVisible() ? w.menuBar()->geometry().bottom() + 1 : 0;
        EXPECT_LE(std::abs(d.center().x() - s.center().x()), 1) << which;
        EXPECT_EQ(d.top(), s.top() + menuBottom) << which;
    };
    ASSERT_TRUE(CommandDispatch::run("StageCreate"));
    expectAttached(window<StageAlignSheet>(), "alignment chooser");
    window<StageAlignSheet>()->acceptButton->click();
    StageSizeSheet *size = window<StageSizeSheet>();
    expectAttached(size, "floor size");
    size->widthField->setText("20");
    size->depthField->setText("10");
    size->acceptButton->click();
    QApplication::processEvents();
    expectAttached(window<StageSaveSheet>(), "stage save");
    window<StageSaveSheet>()->rejectButton->click(); // Don't Save
    QApplication::processEvents();

    LibraryChoices::chooseStageRemoval(UserLibrary::current(), QStringLiteral("Main"));
    expectAttached(window<StageRemoveSheet>(), "stage remove");
    window<StageRemoveSheet>()->buttoncancel->click();

    GroupSaveSheet::instance().showFor(Picture(120, 80));
    expectAttached(window<GroupSaveSheet>(), "group save");
    window<GroupSaveSheet>()->rejectButton->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The stage sheets' choices follow their controls however they change (keyboard and
// accessibility clients set the state; no click comes).
TEST_F(StageFloorTest, SheetChoicesFollowTheControlsState) {
    StageWindow &w = stage();
    ScriptedDialogs dialogs; // the picture is never chosen
    trigger("StageImport");
    StageImportSheet *ask = window<StageImportSheet>();
    ASSERT_TRUE(ask);
    for (bool dontScale : {true, false, true}) {
        ask->dontScaleBox->setChecked(dontScale);
        EXPECT_EQ(Plot::current().floorKeepsItemSizes, dontScale);
    }
    ask->widthField->setText("20");
    ask->acceptButton->click(); // OK: on to the alignment

    StageAlignSheet *align = window<StageAlignSheet>();
    ASSERT_TRUE(align);
    for (bool top : {false, true, false}) {
        (top ? align->buttontop : align->buttonmiddle)->setChecked(true);
        EXPECT_EQ(w.plot.floorAtTop, top);
    }
    align->acceptButton->click(); // OK: the file dialog, cancelled
    QApplication::processEvents();
    EXPECT_EQ(dialogs.unanswered, 1);
    EXPECT_FALSE(w.plot.floorAtTop);
}

// Drawing a floor that looks set to take long shows a dialog following its steps, gone after.
TEST_F(StageFloorTest, ALongFloorDrawingShowsItsProgress) {
    StageWindow &w = stage();
    StageSizeSheet *size = sizeSheet("30", "20");
    ASSERT_TRUE(size);
    BusyCursor::setProgressAfterMs(0);
    ProgressWatch watch;
    size->acceptButton->click();
    QApplication::processEvents();
    BusyCursor::setProgressAfterMs(2000);
    EXPECT_EQ(watch.shown, QStringList{QStringLiteral("Drawing the stage floor\u2026")});
    EXPECT_FALSE(ProgressWatch::anyVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(w.plot.hasFloor);
    EXPECT_EQ(w.plot.floor.image(), w.plot.builtFloor.image())
        << "the floor in use starts as the floor drawn";
}

// The floor's right half is its left half mirrored about the middle, pixel for pixel.
TEST_F(StageFloorTest, TheFloorsRightHalfMirrorsItsLeft) {
    StageWindow &w = stage();
    StageSizeSheet *size = sizeSheet("31", "17");
    ASSERT_TRUE(size);
    size->acceptButton->click();
    QApplication::processEvents();
    const QImage floor = w.plot.builtFloor.image();
    ASSERT_FALSE(floor.isNull());
    const int half = floor.width() / 2;
    int differ = 0;
    for (int y = 2; y < floor.height() - 2; ++y) // the top and bottom lines are drawn over both
        for (int i = 0; i < half; ++i)
            differ += floor.pixel(half - 1 - i, y) != floor.pixel(half + i, y);
    EXPECT_EQ(differ, 0);
    EXPECT_NE(floor.pixel(2, floor.height() / 2), floor.pixel(half, floor.height() / 2))
        << "an edge was drawn";
}

// A plot keeps no size of its floor but the one its stage-size label showed. Reopened without
// it, the floor's size is measured from its picture: the label and "Show as" give it (never a
// size of 0), a size the user gives instead is shown, and the plot keeps it from then on.
TEST_F(StageFloorTest, AReopenedFloorsSizeLabelShowsASizeTheUserCanGive) {
    StageWindow *w = &stage();
    ScriptedDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(floorOfThePlotAlone());
    const QString path = dir.filePath("Floor.bnx");
    auto saveAndReopen = [&] {
        dialogs.saveFiles = {path};
        trigger("FileSave");
        w->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dialogs.openFiles = {path};
        trigger("FileOpen");
        QApplication::processEvents();
        w = StageWindow::existing();
    };
    auto preferences = [&] {
        trigger("MorePreferences");
        return window<PrefsWindow>();
    };
    saveAndReopen();
    ASSERT_TRUE(w && w->plot.hasFloor);

    PrefsWindow *prefs = preferences();
    ASSERT_TRUE(prefs);
    prefs->CheckBoxShow->click();
    EXPECT_TRUE(prefs->CheckBoxAs->isChecked()) << "the floor's own size to show";
    EXPECT_EQ(prefs->showAsWidthField->text(), "20");
    EXPECT_EQ(prefs->showAsDepthField->text(), "10");
    prefs->acceptButton->click(); // Save
    QApplication::processEvents();
    EXPECT_EQ(w->sizeLabelControl->text(), "Stage area: 20' X 10'");

    prefs = preferences();
    ASSERT_TRUE(prefs);
    ASSERT_TRUE(prefs->CheckBoxAs->isChecked());
    EXPECT_FALSE(prefs->showAsWidthField->isReadOnly());
    prefs->showAsWidthField->setText("22");
    prefs->showAsDepthField->setText("11");
    prefs->acceptButton->click();
    QApplication::processEvents();
    EXPECT_EQ(w->sizeLabelControl->text(), "Stage area: 22' X 11'");

    saveAndReopen();
    ASSERT_TRUE(w && w->plot.hasFloor);
    QTest::qWait(400); // past the label's own timer
    EXPECT_EQ(w->sizeLabelControl->text(), "Stage area: 22' X 11'");
    prefs = preferences();
    ASSERT_TRUE(prefs);
    EXPECT_TRUE(prefs->CheckBoxAs->isChecked());
    EXPECT_EQ(prefs->showAsWidthField->text(), "22");
    EXPECT_EQ(prefs->showAsDepthField->text(), "11");
    prefs->rejectButton->click(); // Cancel
}

// Preferences' Save writes the free-text list onto the stage again; an empty list leaves a plot
// that holds only a floor marked changed, so a quit still asks before the floor is lost.
TEST_F(StageFloorTest, AFloorAloneStaysMarkedChangedThroughPreferences) {
    stage();
    ScriptedDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(floorOfThePlotAlone());
    ASSERT_TRUE(PlotState::changed());
    trigger("MorePreferences");
    PrefsWindow *prefs = window<PrefsWindow>();
    ASSERT_TRUE(prefs);
    prefs->acceptButton->click(); // Save
    QApplication::processEvents();
    EXPECT_TRUE(PlotState::changed());
}

// The floor-size sheet's captions are never cut by the field after them or by the sheet's edge,
// in the desktop's font or a larger one: each control of the row stands clear of the next, and
// the buttons stay inside the sheet.
TEST_F(StageFloorTest, TheSizeSheetsCaptionsShowWhole) {
    stage();
    const QFont before = QApplication::font();
    for (const double points : {before.pointSizeF(), 14.0}) {
        SCOPED_TRACE(points);
        QFont font = before;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        StageSizeSheet *size = sizeSheet("20", "12");
        ASSERT_TRUE(size);
        QApplication::processEvents();
        const QList<QWidget *> row{size->LabelWidth, size->widthField, size->widthUnitLabel,
                                   size->LabelDepth, size->depthField, size->depthUnitLabel};
        for (int i = 0; i < row.size(); ++i) {
            const QWidget *w = row[i];
            SCOPED_TRACE(w->objectName().toStdString());
            if (auto *label = qobject_cast<const QLabel *>(w)) {
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            }
            if (i + 1 < row.size()) {
                EXPECT_LE(w->geometry().right(), row[i + 1]->x());
            }
            EXPECT_LE(w->geometry().right(), size->width());
        }
        for (const QPushButton *b : {size->acceptButton, size->rejectButton})
            EXPECT_TRUE(size->rect().contains(b->geometry()));
        size->rejectButton->click(); // Cancel
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QApplication::setFont(before);
}
