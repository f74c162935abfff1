// Saved stage floors: create, save, get back, and remove them, in memory, menus and store.
#include "LibraryFixture.h"

#include "catalogue/Catalogue.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageImportSheet.h"
#include "dialogs/StageRemoveSheet.h"
#include "dialogs/StageSaveSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "menus/CommandDispatch.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using StageFloorTest = LibraryFixture;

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

// Chooses a menu item as the menu bar does: enabling first, then its action.
void trigger(const char *name) {
    CommandDispatch::enableMenuItems();
    MenuItem *item = MenuBar1::instance().byName(QLatin1String(name));
    ASSERT_TRUE(item && item->action()->isEnabled()) << name;
    item->action()->trigger();
    QApplication::processEvents();
}
} // namespace

TEST_F(StageFloorTest, CreateBuildsTheFloorAndSavesItUnderAName) {
    StageWindow &w = stage();
    G.scale_to_stage = true;
    ASSERT_TRUE(CommandDispatch::run("StageCreate"));
    Linewindow *chooser = window<Linewindow>();
    ASSERT_TRUE(chooser && chooser->created);
    chooser->buttonmiddle->click();
    EXPECT_FALSE(w.Topside);
    chooser->PushButton1->click();
    editstage *size = window<editstage>();
    ASSERT_TRUE(size);
    ScriptedDialogs dialogs;
    size->PushButton1->click(); // empty fields are refused
    EXPECT_EQ(dialogs.shown, QStringList{"Please enter dimensions for stage width and depth."});
    size->TextField1->setText("20");
    size->TextField2->setText("10");
    size->PushButton1->click();
    QApplication::processEvents();
    const Picture edgeL = Catalogue::picture("stagedgeL.png"), edgeF = Catalogue::picture("stagedgeF.png");
    EXPECT_EQ(w.thestage.width(), 20 * 18 + 2 * edgeL.width());
    EXPECT_EQ(w.thestage.height(), 10 * 18 + edgeF.height());
    EXPECT_EQ(w.option, (w.Canvas1->height() - G.band_height) / 2 - w.thestage.height() / 2);
    EXPECT_EQ(app->s_width, "20");
    EXPECT_FALSE(w.that_stage); // made, not yet saved

    savestage *save = window<savestage>();
    ASSERT_TRUE(save);
    save->TextField1->setText("Club");
    save->PushButton1->click();
    EXPECT_TRUE(w.that_stage);
    EXPECT_EQ(app->stagecall, (QStringList{QString(), "Club"}));
    EXPECT_EQ(app->spex.last(), "20+10");
    EXPECT_EQ(stream("stagefile"), LibraryStreams::listBytes(true, app->stagecall));
    const auto club = LibraryStreams::readStageEntry(stream("Club"));
    EXPECT_EQ(club.spec, "20+10");
    EXPECT_EQ(club.picture->image(), w.thestage.image());
    EXPECT_EQ(LibraryMenus::captions(Entry::StageGet), QStringList{"Club"});
}

TEST_F(StageFloorTest, GetPutsTheSavedFloorBackAndDeleteOffersThePlot) {
    StageWindow &w = stage();
    w.thestage = solid(300, 200);
    app->s_width = "30";
    app->s_height = "20";
    w.savethestage("Hall");
    w.thestage = solid(100, 100, Qt::gray);
    app->s_width = "10";
    app->s_height = "10";
    w.savethestage("Club");
    w.thestage = Picture();
    w.that_stage = false;
    EXPECT_EQ(LibraryMenus::captions(Entry::StageGet), (QStringList{"Club", "Hall"}));

    choose(Entry::StageGet, "Hall");
    Linewindow *chooser = window<Linewindow>();
    ASSERT_TRUE(chooser && chooser->get);
    EXPECT_EQ(app->s_width, "30");
    EXPECT_EQ(app->s_height, "20");
    G.doc_changed = false;
    chooser->PushButton1->click(); // "Top Center"
    EXPECT_TRUE(w.Topside);
    EXPECT_EQ(w.option, 0);
    EXPECT_EQ(w.marge_w, w.Canvas1->width() / 2 - 150);
    EXPECT_TRUE(G.doc_changed);
    EXPECT_TRUE(G.scale_to_stage);
    EXPECT_EQ(w.Canvas1->Backdrop().image().pixel(w.marge_w + 5, 5), solid(1, 1).image().pixel(0, 0));

    // The floor in use is the library's own picture: Both and Plot are offered.
    choose(Entry::StageDelete, "Hall");
    Xthestage *sheet = window<Xthestage>();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->buttonboth->isVisibleTo(sheet));
    EXPECT_EQ(sheet->Label1->text(), "Would you like to remove \"Hall\" from the menu or from your stage plot?");
    ScriptedDialogs dialogs;
    sheet->buttonboth->click();
    EXPECT_EQ(dialogs.shown, QStringList{"Hall"});
    EXPECT_FALSE(w.that_stage);
    EXPECT_TRUE(w.thestage.isNull());
    EXPECT_EQ(app->stagecall, (QStringList{QString(), "Club"}));
    EXPECT_EQ(app->sally, 1);
    EXPECT_EQ(G.stage_pics.size(), 2u);
    EXPECT_EQ(LibraryMenus::captions(Entry::StageDelete), QStringList{"Club"});
    EXPECT_EQ(LibraryStreams::readList(stream("stagefile")).names, QStringList{"Club"});
    EXPECT_FALSE(PrefsStore::read("Hall"));

    // Not the floor in use: only Cancel and Yes; removing the last one deletes "stagefile".
    QApplication::processEvents();
    choose(Entry::StageDelete, "Club");
    sheet = window<Xthestage>();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->buttonboth->isVisibleTo(sheet));
    EXPECT_EQ(sheet->buttonmenu->text(), "Yes");
    EXPECT_EQ(sheet->buttonmenu->x(), 279);
    EXPECT_EQ(sheet->buttoncancel->x(), 187);
    sheet->buttonmenu->click();
    EXPECT_FALSE(PrefsStore::read("stagefile"));
    EXPECT_FALSE(w.have_stages);
    EXPECT_TRUE(LibraryMenus::captions(Entry::StageGet).isEmpty());
}

TEST_F(StageFloorTest, ImportedFloorTakesTheTypedWidthAndKeepsItsProportions) {
    StageWindow &w = stage();
    const QString file = imageFile("Big.Room.png", 1000, 750);
    ScriptedDialogs dialogs;
    dialogs.openFiles = {file};
    w.Topside = true;
    w.importstage(20);
    EXPECT_EQ(w.thestage.width(), 360);
    EXPECT_EQ(w.thestage.height(), 270);
    EXPECT_EQ(app->s_width, "20");
    EXPECT_EQ(app->s_height, "15");
    EXPECT_TRUE(G.doc_changed);
    savestage *save = window<savestage>();
    ASSERT_TRUE(save);
    EXPECT_EQ(save->TextField1->text(), "Big");
    // A name the store keeps for a setting is refused.
    save->TextField1->setText("Metrics");
    save->PushButton1->click();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(app->sally, 0);

    // A file that is not a picture: a clear message, nothing changes.
    QFile bad(dir.filePath("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not an image");
    bad.close();
    dialogs.openFiles = {bad.fileName()};
    const Picture before = w.thestage;
    w.importstage(20);
    EXPECT_TRUE(dialogs.shown.last().startsWith("The picture \"bad.png\" could not be opened."));
    EXPECT_EQ(w.thestage.image(), before.image());
}

// The stage sheets' choices follow their controls however they change (keyboard and
// accessibility clients set the state; no click comes).
TEST_F(StageFloorTest, SheetChoicesFollowTheControlsState) {
    StageWindow &w = stage();
    ScriptedDialogs dialogs; // the picture is never chosen
    trigger("StageImport");
    stagespecs *ask = window<stagespecs>();
    ASSERT_TRUE(ask);
    for (bool dontScale : {true, false, true}) {
        ask->CheckBox1->setChecked(dontScale);
        EXPECT_EQ(G.dont_scale, dontScale);
    }
    ask->TextField1->setText("20");
    ask->PushButton1->click(); // OK: on to the alignment

    Linewindow *align = window<Linewindow>();
    ASSERT_TRUE(align);
    for (bool top : {false, true, false}) {
        (top ? align->buttontop : align->buttonmiddle)->setChecked(true);
        EXPECT_EQ(w.Topside, top);
    }
    align->PushButton1->click(); // OK: the file dialog, cancelled
    QApplication::processEvents();
    EXPECT_EQ(dialogs.unanswered, 1);
    EXPECT_FALSE(w.Topside);
}
