// The load-in palette driven as a user drives it: insert, pick a view, write a badge, click
// the stage.
#include "InsertFixture.h"
#include "app/Document.h"
#include "app/LoadInHooks.h"
#include "app/PrefsStore.h"
#include "document/PlotState.h"
#include "insert/ArmItem.h"
#include "menus/MenuMarks.h"

namespace {
// The fill is needed because QImage's constructor leaves the pixels uninitialised. RGB32 carries
// no transparency, so the picture is one opaque colour throughout.
QImage solid(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}
// Every pixel of `badge` (clipped to the box) that is not pure white is found in `pic` at
// (x, y) + its place.
bool badgeDrawnAt(const QImage &pic, const QImage &badge, int x, int y, int box) {
    // Counts the pixels really compared, so that a badge that is all white, or null and therefore
    // 0 by 0, fails instead of passing with nothing checked.
    int seen = 0;
    // The clip bounds the reads of the badge only. The caller must pick x, y and box so that the
    // area also lies inside the picture.
    for (int by = 0; by < std::min(box, badge.height()); ++by)
        for (int bx = 0; bx < std::min(box, badge.width()); ++bx) {
            // The mask drops the alpha byte, so that pictures of different formats are compared by
            // colour alone.
            const QRgb b = badge.pixel(bx, by) & 0xFFFFFF;
            if (b == 0xFFFFFF)
                continue;
            ++seen;
            if ((pic.pixel(x + bx, y + by) & 0xFFFFFF) != b)
                return false;
        }
    return seen > 0;
}
} // namespace

// Adds one step to the shared fixture: writing a badge as a user does. The tests below work on the
// palette, the stage, the view dictionary and the document's pending insert, and most follow one
// path: choose() arms an item, the palette alters it, clickStage() places it.
class Palette : public InsertFixture {
  protected:
    // The text passes through the entry's own filter first, so the button writes what the field
    // kept and not what was typed. A test that checks the filtered text has to call type() and
    // click the button itself.
    void write(const QString &text) {
        type(text);
        palette->ButtonWrite->click();
    }
};

TEST_F(Palette, WindowFrameAndInitialState) {
    EXPECT_EQ(palette->windowTitle(), QStringLiteral("LoadIn Window"));
    EXPECT_EQ(palette->size(), QSize(236, 258));
    // Equal minimum and maximum sizes mean that the user cannot resize the palette.
    EXPECT_EQ(palette->minimumSize(), palette->maximumSize());
    EXPECT_TRUE(palette->windowFlags() & Qt::Tool);
    EXPECT_EQ(palette->parentWidget(), stage);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(MenuMarks::checked("windowLoadIn"));

    EXPECT_TRUE(palette->nameStrip->text().isEmpty());
    EXPECT_FALSE(palette->CheckLeave->isChecked());
    // isHidden() reports the button's own state, so it stays meaningful whether or not the window
    // around it is on the screen.
    for (int i = 0; i < kViewCount; ++i)
        EXPECT_TRUE(palette->viewButton(View(i))->isHidden());
    EXPECT_TRUE(palette->buttonnumbers->isChecked());
    EXPECT_TRUE(palette->buttonclosed->isChecked());
    EXPECT_EQ(palette->badgeField->maxLength(), 2);
    EXPECT_TRUE(palette->disbutton->isHidden());
    EXPECT_FALSE(Document::open().pending.mon());
    EXPECT_FALSE(palette->lettered());
    // Closed and open forms of 1 to 99 make 2 x 99 = 198, and two forms of each of 26 letters make
    // 52. The monitor mixes have a single form, hence 24.
    EXPECT_EQ(palette->badges().dic_n.count(), 198);
    EXPECT_EQ(palette->badges().dic_x.count(), 24);
    EXPECT_EQ(palette->badges().A_Letter.count(), 52);

    palette->close();
    QApplication::processEvents();
    EXPECT_FALSE(MenuMarks::checked("windowLoadIn"));
    // The closed window must not be reached again through the fixture's pointer.
    palette = nullptr;
}

TEST_F(Palette, StandsBesideTheStageAndStaysOnTheScreen) {
    stage->move(300, 40);
    palette->placeBesideStage();
    // The offset of -241 is the palette's width of 236 plus a gap of 5. With the stage's content
    // at x = 300 the palette starts at 59.
    EXPECT_EQ(palette->geometry().topLeft(), stage->geometry().topLeft() + QPoint(-241, 75));

    // The same offset would now give 100 - 241 = -141, so the palette is held at the left edge of
    // the usable screen. Only x is corrected; the drop of 75 below the stage's top stays.
    stage->move(100, 40);
    palette->placeBesideStage();
    const QRect avail = stage->screen()->availableGeometry();
    EXPECT_EQ(palette->frameGeometry().left(), avail.left());
    EXPECT_EQ(palette->geometry().top(), stage->geometry().top() + 75);
}

TEST_F(Palette, PlacingGivesUniqueLabels) {
    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
    EXPECT_EQ(palette->nameStrip->text(), QStringLiteral("Upright"));
    EXPECT_FALSE(palette->disbutton->isHidden());
    // Read before the click, because the click ends the placing and empties the pending insert's
    // name.
    const QSize size = Document::open().pending.pick_pic.image().size();
    clickStage(QPoint(300, 200));
    ASSERT_EQ(placedNames(), QStringList{"Upright"});
    const StageItem &first = *Plot::current().items.back();
    // The click marks the middle of the item. Half the width is taken in whole pixels: a picture
    // 41 wide would land at 300 - 20 = 280.
    EXPECT_EQ(first.left, 300 - size.width() / 2);
    EXPECT_FALSE(Document::open().pending.placing); // Leave on Dock was clear: the click ended placing
    EXPECT_TRUE(Document::open().pending.pick_name.isEmpty());
    EXPECT_TRUE(palette->ButtonL->isHidden());

    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
    // The label is taken already, so the second piano becomes "Upright.2".
    clickStage(QPoint(400, 200));
    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
    // Choosing a view leaves the pending name and the name strip at the plain "Upright". The
    // suffix is joined on only when the item is placed, and "UprightLA" is then a label not yet in
    // use, so it gets no number.
    palette->ButtonLA->click();
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("Upright"));
    EXPECT_EQ(palette->nameStrip->text(), QStringLiteral("Upright"));
    clickStage(QPoint(500, 200));
    EXPECT_EQ(placedNames(), (QStringList{"Upright", "Upright.2", "UprightLA"}));
    // The history's last entry must carry the final label with its suffix, not the pending name.
    EXPECT_EQ(EditHistory::current().culprit().last(), QStringLiteral("UprightLA"));
    EXPECT_TRUE(PlotState::changed());
}

TEST_F(Palette, LeaveOnDockKeepsPlacingAndCancelDisarms) {
    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
    // Ticked after the choice, because a new insert clears the box. With it ticked, both clicks
    // below place an item from one choice, and labels are still made unique between them.
    palette->CheckLeave->setChecked(true);
    clickStage(QPoint(200, 200));
    clickStage(QPoint(400, 200));
    EXPECT_EQ(placedNames(), (QStringList{"Upright", "Upright.2"}));
    EXPECT_TRUE(Document::open().pending.placing);
    EXPECT_FALSE(Document::open().pending.pick_pic.isNull());

    Document::open().pending.armed = Armed::Riser; // as if a riser were left armed
    palette->disbutton->click();
    EXPECT_FALSE(Document::open().pending.placing);
    EXPECT_TRUE(Document::open().pending.pick_pic.isNull());
    EXPECT_TRUE(Document::open().pending.pick_name.isEmpty());
    EXPECT_TRUE(palette->nameStrip->text().isEmpty());
    EXPECT_TRUE(palette->disbutton->isHidden());
    EXPECT_FALSE(palette->CheckLeave->isChecked());
    EXPECT_TRUE(palette->ButtonCenter->isHidden());
    EXPECT_EQ(Document::open().pending.armed,
              Armed::Nothing); // a cancelled riser leaves no riser state behind

    // A new insert unticks the box the user ticked.
    palette->CheckLeave->setChecked(true);
    ASSERT_TRUE(choose(QStringLiteral("StringsViolin")));
    EXPECT_FALSE(palette->CheckLeave->isChecked());
}

// Selecting the front view from code arms it even when it is selected already.
TEST_F(Palette, TheFrontViewIsArmedAlsoWhenSelectedAlready) {
    // Insert and cancel leave the centre button checked with nothing armed. The next insert
    // selects that button again, which changes no state and so emits no toggled signal. Arming
    // that relied on the signal alone would leave the violin unarmed.
    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
    palette->disbutton->click();
    ASSERT_TRUE(palette->ButtonCenter->isChecked());
    ASSERT_FALSE(Document::open().pending.placing);
    ASSERT_TRUE(choose(QStringLiteral("StringsViolin")));
    EXPECT_TRUE(Document::open().pending.placing);
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("Violin"));
    EXPECT_FALSE(Document::open().pending.pick_pic.isNull());
}

TEST_F(Palette, AnUnknownViewsWordLeavesTheButtons) {
    ASSERT_TRUE(choose(QStringLiteral("HornsTrumpet")));
    palette->ButtonL->click();
    // The word matches no set of views, so the trumpet's buttons stay, with L still checked. The
    // name and picture are replaced all the same, and the armed picture is the one passed in, 20
    // wide, not a left view.
    ArmItem::arm(Document::open(), Picture(solid(20, 20, Qt::black)), QStringLiteral("Odd"),
                 QStringLiteral("sideways"));
    EXPECT_FALSE(palette->ButtonL->isHidden()); // as the trumpet left them
    EXPECT_TRUE(palette->ButtonL->isChecked());
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("Odd"));
    EXPECT_EQ(Document::open().pending.pick_pic.width(), 20);
}

// One row of the badge test: which kind and style to select, what is typed, what the entry makes
// of it, the label the badge is armed under and the picture file it must show.
struct BadgeCase {
    bool letters;
    bool open;
    const char *typed;
    const char *shown;
    const char *name;
    const char *file;
};

TEST_F(Palette, NumberAndLetterBadges) {
    if (!haveResources())
        GTEST_SKIP() << "no generated pictures";
    // The file names follow two patterns: an open number puts "open" in front of the digits, an
    // open letter puts X after the letter. The closed D is the exception and uses Drum.png. The
    // lower-case rows also show that letters are raised to capitals.
    const BadgeCase cases[] = {
        {false, false, "7", "7", "#7", "seven.png"}, {false, true, "12", "12", "#12_open", "open12.png"},
        {true, false, "b", "B", "#B", "B.png"},      {true, true, "b", "B", "#B_open", "BX.png"},
        {true, false, "d", "D", "#D", "Drum.png"},
    };
    int x = 100;
    for (const BadgeCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The kind is selected before typing, since switching between numbers and letters empties
        // the entry.
        palette->select(c.letters ? palette->buttonletters : palette->buttonnumbers);
        palette->select(c.open ? palette->buttonopen : palette->buttonclosed);
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(palette->badgeField->text(), QString::fromLatin1(c.shown));
        palette->ButtonWrite->click();
        EXPECT_TRUE(Document::open().pending.placing);
        EXPECT_EQ(Document::open().pending.pick_name, QString::fromLatin1(c.name));
        EXPECT_TRUE(palette->badgeField->text().isEmpty());
        // The size is asserted because badgeDrawnAt() below reads a 28 by 28 area of this picture
        // without checking its bounds.
        ASSERT_EQ(Document::open().pending.pick_pic.image().size(), QSize(28, 28));
        EXPECT_EQ(Document::open().pending.pick_pic.Transparent(), 1);
        EXPECT_TRUE(badgeDrawnAt(Document::open().pending.pick_pic.image(),
                                 Catalogue::picture(QString::fromLatin1(c.file)).image(), 0, 0, 28));
        clickStage(QPoint(x, 100));
        // Steps of 60 keep the badges, each 28 wide, from overlapping.
        x += 60;
        EXPECT_EQ(Plot::current().items.back()->label, QString::fromLatin1(c.name));
    }
}

// The badge and view buttons changed through their own setter (as the keyboard and
// accessibility clients change them) act as a click does, once.
TEST_F(Palette, ButtonsAnswerTheirStateNotOnlyAClick) {
    if (!haveResources())
        GTEST_SKIP() << "no generated pictures";
    // The buttons are held as pointers to members and looked up on the palette inside the loop.
    struct Case {
        QRadioButton *LoadInWindow::*style;
        QRadioButton *LoadInWindow::*kind;
        const char *typed;
        const char *name;
    };
    // The order matters. Starting from closed numbers, each row changes exactly one of the two
    // pairs, so one of the two setters finds its button already on and the other has to do the
    // work alone. Reordering the rows could hide a button that does not answer its setter.
    const Case cases[] = {
        {&LoadInWindow::buttonclosed, &LoadInWindow::buttonletters, "b", "#B"},
        {&LoadInWindow::buttonopen, &LoadInWindow::buttonletters, "c", "#C_open"},
        {&LoadInWindow::buttonopen, &LoadInWindow::buttonnumbers, "12", "#12_open"},
        {&LoadInWindow::buttonclosed, &LoadInWindow::buttonnumbers, "7", "#7"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        (palette->*c.kind)->setChecked(true);
        (palette->*c.style)->setChecked(true);
        // One of each pair is on: the palette's other radio buttons are no part of either pair.
        EXPECT_NE(palette->buttonnumbers->isChecked(), palette->buttonletters->isChecked());
        EXPECT_NE(palette->buttonclosed->isChecked(), palette->buttonopen->isChecked());
        type(QString::fromLatin1(c.typed));
        palette->ButtonWrite->click();
        EXPECT_EQ(Document::open().pending.pick_name, QString::fromLatin1(c.name));
        EXPECT_EQ(Document::open().pending.pick_pic.image().size(), QSize(28, 28));
    }

    // A view chosen by its setter is armed; choosing the style by its setter disarms once.
    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
    palette->ButtonLA->setChecked(true);
    // The suffix joined to the name gives the dictionary key of the view: "Upright" and "LA" make
    // "UprightLA".
    EXPECT_EQ(palette->annex, QStringLiteral("LA"));
    EXPECT_TRUE(samePixels(Document::open().pending.pick_pic.image(),
                           dict.lookup(QStringLiteral("UprightLA"))->image()));
    clickStage(QPoint(300, 300));
    EXPECT_EQ(Plot::current().items.back()->label, QStringLiteral("UprightLA"));
}

TEST_F(Palette, MonitorMixBadge) {
    if (!haveResources())
        GTEST_SKIP() << "no generated pictures";
    ASSERT_TRUE(choose(QStringLiteral("MonitorWedge")));
    EXPECT_TRUE(Document::open().pending.mon());
    // A monitor takes a mix number only, so the letters and both styles are locked and numbers
    // stay selected.
    EXPECT_FALSE(palette->buttonletters->isEnabled());
    EXPECT_FALSE(palette->buttonclosed->isEnabled());
    EXPECT_FALSE(palette->buttonopen->isEnabled());
    EXPECT_TRUE(palette->buttonnumbers->isChecked());
    // Taken before the badge is written, to show further down that writing drew on a copy. A badge
    // drawn into the dictionary's picture would turn up on the next wedge as well.
    const Picture clean = *dict.lookup(QStringLiteral("Wedge"));

    write(QStringLiteral("24"));
    EXPECT_TRUE(Document::open().pending.placing);
    // Unlike an ordinary badge, the mix does not replace the pending name. It waits in the stage's
    // insert state as "_mix24" until the click joins the two.
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("Wedge"));
    EXPECT_EQ(stage->inserting.monitorMix, QStringLiteral("_mix24"));
    EXPECT_TRUE(palette->Lp.isNull());
    EXPECT_FALSE(palette->buttonBack->isHidden()); // a monitor keeps its views
    const QImage badged = Document::open().pending.pick_pic.image();
    ASSERT_EQ(badged.size(), clean.image().size());
    // The badge sits about the middle of the monitor, 11 left of and 8 above the centre, cut to
    // whole pixels. A picture 61 by 41 would give 30.5 - 11 = 19.5, so 19, and 20.5 - 8 = 12.5, so
    // 12.
    EXPECT_TRUE(badgeDrawnAt(badged, Catalogue::picture(QStringLiteral("twentyfour24.png")).image(),
                             int(badged.width() / 2.0 - 11), int(badged.height() / 2.0 - 8), 22));
    EXPECT_TRUE(
        samePixels(dict.lookup(QStringLiteral("Wedge"))->image(), clean.image())); // the view stays clean

    clickStage(QPoint(300, 300));
    ASSERT_EQ(placedNames(), QStringList{"Wedge_mix24"});
    EXPECT_TRUE(Plot::current().items.back()->ineligible);
    // The mix is used up by the click; left in place it could be joined to the next label too.
    EXPECT_TRUE(stage->inserting.monitorMix.isEmpty());
}

// The monitor-mix set-up goes with the monitor: the next insert, or Cancel, gives the badge
// buttons back, and the next item takes ordinary badges.
TEST_F(Palette, TheMonitorSetUpEndsWithTheMonitor) {
    // The empty string stands for Cancel. The second round also shows that a monitor locks the
    // buttons again after they were released.
    for (const char *next : {"StringsViolin", ""}) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(choose(QStringLiteral("MonitorWedge")));
        EXPECT_TRUE(Document::open().pending.mon());
        EXPECT_FALSE(palette->buttonletters->isEnabled());
        if (*next)
            ASSERT_TRUE(choose(QLatin1String(next)));
        else
            palette->disbutton->click();
        EXPECT_FALSE(Document::open().pending.mon());
        EXPECT_TRUE(palette->buttonletters->isEnabled());
        EXPECT_TRUE(palette->buttonclosed->isEnabled());
        EXPECT_TRUE(palette->buttonopen->isEnabled());
        EXPECT_TRUE(palette->buttonnumbers->isChecked());
    }
    // A 25 on the violin is an ordinary number badge, not a refused monitor mix.
    if (!haveResources())
        return;
    ScriptedDialogs dialogs;
    // The same 25 is refused on a monitor, so this catches a mix limit that outlived it.
    ASSERT_TRUE(choose(QStringLiteral("StringsViolin")));
    write(QStringLiteral("25"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("#25"));
}

TEST_F(Palette, RefusedBadgesArmNothing) {
    // Gathers the texts of the messages in order for the whole test, so the sizes and last entries
    // checked below count from here and not from each step.
    ScriptedDialogs dialogs;
    // "0" with nothing armed: the message, the entry emptied, still nothing armed.
    write(QStringLiteral("0"));
    EXPECT_EQ(dialogs.shown, QStringList{"Please do not start a number with, or use \"0\" alone."});
    EXPECT_TRUE(palette->badgeField->text().isEmpty());
    EXPECT_FALSE(Document::open().pending.placing);
    EXPECT_TRUE(palette->disbutton->isHidden());

    // "05" over an armed item: the item stays armed with its views.
    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
    write(QStringLiteral("05"));
    EXPECT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("Upright"));
    EXPECT_FALSE(palette->ButtonL->isHidden());

    // A 25th mix: the message, the entry kept, the monitor armed clean.
    if (!haveResources())
        return;
    ASSERT_TRUE(choose(QStringLiteral("MonitorWedge")));
    // Kept before the refused write. QImage compares by content, so the last check fails if the
    // number was drawn before the limit was tested.
    const QImage armed = Document::open().pending.pick_pic.image();
    write(QStringLiteral("25"));
    EXPECT_EQ(dialogs.shown.last(), QStringLiteral("Maximum number of monitor mixes is 24."));
    EXPECT_EQ(palette->badgeField->text(), QStringLiteral("25"));
    EXPECT_TRUE(stage->inserting.monitorMix.isEmpty());
    EXPECT_EQ(Document::open().pending.pick_pic.image(), armed);
}

TEST_F(Palette, EntryFilters) {
    // The letter is dropped and the third digit exceeds the limit of two: "1", "1", "12", "12".
    type(QStringLiteral("1a23"));
    EXPECT_EQ(palette->badgeField->text(), QStringLiteral("12"));
    palette->buttonletters->click();
    EXPECT_TRUE(palette->lettered());
    EXPECT_TRUE(palette->badgeField->text().isEmpty());
    // The digit is dropped, b becomes B, and c finds the entry full. A further letter does not
    // replace the first.
    type(QStringLiteral("7bc"));
    EXPECT_EQ(palette->badgeField->text(), QStringLiteral("B"));
    palette->buttonnumbers->click();
    EXPECT_TRUE(palette->badgeField->text().isEmpty());
    // The limit of two must come back with the numbers; otherwise "12" could no longer be typed
    // after a visit to the letters.
    EXPECT_EQ(palette->badgeField->maxLength(), 2);
}

TEST_F(Palette, StyleButtonsDisarm) {
    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
    palette->buttonopen->click();
    EXPECT_FALSE(Document::open().pending.placing);
    EXPECT_TRUE(Document::open().pending.pick_pic.isNull());
    EXPECT_TRUE(palette->disbutton->isHidden());
    // The name and the strip outlive the change of style, whereas Cancel empties both. Only the
    // picture and the placing are given up here.
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("Upright"));
    EXPECT_EQ(palette->nameStrip->text(), QStringLiteral("Upright"));
    EXPECT_TRUE(palette->buttonclosed->isEnabled());
}

TEST_F(Palette, ScaleToStageArmsAtEightTenths) {
    // Set before arming, because the picture is scaled at the moment it is armed.
    PrefsStore::prefs().scaleToStage = true;
    ArmItem::arm(Document::open(), Picture(solid(100, 61, QColor(30, 30, 30))), QStringLiteral("TestBox"),
                 QStringLiteral("justone"));
    EXPECT_TRUE(Document::open().pending.placing);
    // Eight tenths of 61 is 48.8, which is cut to 48 and not rounded to 49.
    EXPECT_EQ(Document::open().pending.pick_pic.image().size(), QSize(80, 48));
    EXPECT_EQ(Document::open().pending.pick_pic.Transparent(), 1);
    // The dictionary keeps the full size, so scaling is not applied twice to the same view.
    EXPECT_EQ(dict.lookup(QStringLiteral("TestBox"))->image().size(), QSize(100, 61));
    clickStage(QPoint(200, 200));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    EXPECT_EQ(Plot::current().items.back()->width, 80);
    EXPECT_EQ(Plot::current().items.back()->height, 48);
    EXPECT_TRUE(Plot::current().items.back()->scaled);

    // Asked by the Scale to Stage command, it returns the copy and arms nothing.
    stage->inserting.handScaledCopyBack = true;
    const Picture copy = palette->do_sts(Picture(solid(100, 61, Qt::black)));
    stage->inserting.handScaledCopyBack = false;
    EXPECT_EQ(copy.image().size(), QSize(80, 48));
    EXPECT_FALSE(Document::open().pending.placing);
}

// The suspended microphone goes straight to the top centre; what was armed is reset, never
// renamed after it.
TEST_F(Palette, SuspendedMicrophoneIsPlacedDirectly) {
    if (!haveResources())
        GTEST_SKIP() << "no generated pictures";
    // Arms something first, so that there is a pending name and picture for the microphone's
    // insert to reset.
    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
    ASSERT_TRUE(choose(QStringLiteral("RecordingU87Suspended")));
    // Chosen twice without a click on the stage: each choice places one microphone itself, and the
    // second still gets a number.
    ASSERT_TRUE(choose(QStringLiteral("RecordingU87Suspended")));
    EXPECT_EQ(placedNames(), (QStringList{"NeumannU87suspended", "NeumannU87suspended.2"}));
    const StageItem &it = *Plot::current().items.back();
    EXPECT_EQ(it.top, 0);
    // Centred with the placed item's own width. A canvas 800 wide and an item 101 wide would give
    // 400 - 50.5 = 349.5, cut to 349.
    EXPECT_EQ(it.left, int(stage->stageCanvas->width() / 2.0 - it.width / 2.0));
    EXPECT_EQ(EditHistory::current().culprit().last(), QStringLiteral("NeumannU87suspended.2"));
    EXPECT_TRUE(PlotState::changed());
    EXPECT_FALSE(Document::open().pending.placing);
    EXPECT_TRUE(Document::open().pending.pick_name.isEmpty());
    EXPECT_TRUE(palette->nameStrip->text().isEmpty());
}

TEST_F(Palette, AnInsertShowsAHiddenPalette) {
    palette->hide();
    ASSERT_TRUE(choose(QStringLiteral("StringsViolin")));
    EXPECT_TRUE(palette->isVisible());
}

// What the stage window's open and close events ask of the palette through the hooks.
TEST_F(Palette, StageOpenShowsAndStageCloseClearsTheBadgeArea) {
    ASSERT_TRUE(choose(QStringLiteral("KeysUprightPiano")));
    type(QStringLiteral("7"));
    palette->Lp = Picture(28, 28);
    // Called directly while the stage window is still open, so the clearing seen below is the work
    // of the hook itself.
    LoadInHooks::stageClosed();
    EXPECT_TRUE(palette->badgeField->text().isEmpty());
    EXPECT_TRUE(palette->Lp.isNull());
    EXPECT_TRUE(palette->ButtonCenter->isHidden());
    EXPECT_EQ(Document::open().pending.armed, Armed::Nothing); // nothing armed outlives the plot's window
    EXPECT_FALSE(Document::open().pending.placing);
    EXPECT_TRUE(palette->nameStrip->text().isEmpty());

    LoadInHooks::hide();
    EXPECT_FALSE(palette->isVisible());
    LoadInHooks::show();
    EXPECT_TRUE(palette->isVisible());
}

// Each music stand, chosen from the menu bar's action, arms its own picture and the click
// places it under its own label; the two-lamp stand in a turned view too.
TEST_F(Palette, MusicStandsArmAndPlaceTheirOwnPictures) {
    if (!haveResources())
        GTEST_SKIP() << "no generated pictures";
    const struct {
        const char *item, *label, *file;
    } cases[] = {
        {"MusicStandWithout", "MusicStand", "musicstand.png"},
        {"MusicStandWithLamp", "MusicStand_w/Lamp", "standwlamp.png"},
        {"MusicStandWith2Lamps", "MusicStand_w/2Lamps", "standw2lamps.png"},
    };
    // Brings the actions' enabled state up to date, as opening the menu would; the check in the
    // loop depends on it.
    CommandDispatch::enableMenuItems();
    QList<QImage> seen;
    int x = 100;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        QAction *action = MenuBar::instance().byName(QLatin1String(c.item))->action();
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        ASSERT_TRUE(Document::open().pending.placing);
        EXPECT_EQ(palette->nameStrip->text(), QLatin1String(c.label));
        const QImage expected = Catalogue::picture(QLatin1String(c.file)).image();
        // Without this, a file that failed to load would leave nothing to compare the armed
        // picture with.
        ASSERT_FALSE(expected.isNull());
        EXPECT_TRUE(samePixels(Document::open().pending.pick_pic.image(), expected));
        EXPECT_FALSE(seen.contains(expected)); // three different stands, not one picture thrice
        seen << expected;
        // Leave on Dock is clear, so this click ends the placing and the next stand has to be
        // armed by its own action.
        clickStage(QPoint(x, 200));
        x += 100;
        ASSERT_FALSE(Plot::current().items.empty());
        EXPECT_EQ(Plot::current().items.back()->label, QLatin1String(c.label));
        EXPECT_TRUE(samePixels(Plot::current().items.back()->p.image(), expected));
    }
    QAction *twoLamps = MenuBar::instance().byName(QStringLiteral("MusicStandWith2Lamps"))->action();
    twoLamps->trigger();
    ASSERT_TRUE(palette->ButtonL->isEnabled());
    // The view's suffix goes after the whole name, "MusicStand_w/2Lamps" and "L". That label is
    // new on the plot, so it takes no number although a two-lamp stand is placed already.
    palette->ButtonL->click();
    clickStage(QPoint(400, 300));
    EXPECT_EQ(Plot::current().items.back()->label, QStringLiteral("MusicStand_w/2LampsL"));
    EXPECT_TRUE(samePixels(Plot::current().items.back()->p.image(),
                           Catalogue::picture(QStringLiteral("standw2lampsL.png")).image()));
    EXPECT_TRUE(PlotState::changed());
}
