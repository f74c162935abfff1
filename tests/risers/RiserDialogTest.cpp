// The riser dialog driven as the user drives it: field limits, the choral switch, OK's
// validation, arming and the placing click, and the label setting kept in the store.
#include "RiserFixture.h"
#include "app/Document.h"
#include "app/PrefsStore.h"
#include "common/StageSession.h"
#include "menus/CommandDispatch.h"

#include <QMenuBar>
#include <cstdlib>

#include "dialogs/RiserPrefs.h"
#include "menus/MenuMarks.h"
#include "platform/ImageKit.h"
#include "plot/ItemPictures.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

// Drives the riser dialog through its fields, buttons and keys and reads what it leaves in shared
// state: the document's pending insert, the stage's lists, the palette and the preferences. The
// fixture's fill() and enter() load the fields, onOkClicked() checks them, builds the picture and
// arms the insert, and clickStage() places it. Messages gather in dialogs.shown, so tests clear it
// before the step they check. A cancelled dialog is deleted later, so deferred deletes are run
// before existing() is expected to be null or a fresh instance() is wanted.
TEST_F(RiserFixture, SizeOverItsLimitIsRefusedAndSetToTheLimit) {
    struct Case {
        bool metric;
        int field;
        const char *typed;
        const char *message; // empty: no message
        const char *after;
    };
    // The limit itself is allowed: 45 ft passes in silence, while 46 brings the message and is
    // replaced by 45. A decimal comma is accepted and stays as typed.
    const Case cases[] = {
        {false, 1, "46", "Please enter a number that is 45 or less.", "45"},
        {false, 1, "45", "", "45"},
        {false, 2, "50", "Please enter a number that is 45 or less.", "45"},
        {false, 3, "73", "Please enter a number that is 72 or less.", "72"},
        // Metres take decimals, up to the feet limits: 45 ft is 13.7 m, 72 in is 183 cm.
        {true, 1, "13.8", "Please enter a number that is 13.7 or less.", "13.7"},
        {true, 1, "13.7", "", "13.7"},
        {true, 1, "2.4", "", "2.4"},
        {true, 2, "1,8", "", "1,8"},
        {true, 2, "14", "Please enter a number that is 13.7 or less.", "13.7"},
        {true, 3, "184", "Please enter a number that is 183 or less.", "183"},
        {true, 3, "183", "", "183"},
    };
    RiserDialog &r = RiserDialog::instance();
    for (const Case &c : cases) {
        // The units change under a dialog that already exists, so the limit has to be worked out
        // when a size is entered and not once when the dialog is built.
        PrefsStore::prefs().metric = c.metric;
        dialogs.shown.clear();
        QLineEdit *field = c.field == 1 ? r.widthField : c.field == 2 ? r.depthField : r.heightField;
        field->clear();
        enter(field, QLatin1String(c.typed));
        EXPECT_EQ(field->text(), QLatin1String(c.after)) << c.typed;
        // An empty message has a zero first character, so the row then expects an empty list.
        EXPECT_EQ(dialogs.shown, *c.message ? QStringList{QLatin1String(c.message)} : QStringList{})
            << c.typed;
    }
}

TEST_F(RiserFixture, HeightTakesThreeDigitsOnlyInCentimetres) {
    RiserDialog &r = RiserDialog::instance();
    // Entering an empty text is enough to bring the field's length and limit up to date. The
    // member si holds the limit of the field entered last: 72, then 183 for the height, then 13.7
    // for the width.
    enter(r.heightField, {});
    EXPECT_EQ(r.heightField->maxLength(), 2);
    EXPECT_EQ(r.si, 72);
    PrefsStore::prefs().metric = true;
    enter(r.heightField, {});
    EXPECT_EQ(r.heightField->maxLength(), 3);
    EXPECT_EQ(r.si, 183);
    enter(r.widthField, {});
    // Five characters leave room for two digits, the point and two decimals, as in 12.25.
    EXPECT_EQ(r.widthField->maxLength(), 5);
    EXPECT_EQ(r.si, 13.7);
}

// The longest size each field takes shows whole in it, and the unit after it clear of it.
TEST_F(RiserFixture, SizeFieldsShowTheirLongestSizeWhole) {
    RiserDialog &r = RiserDialog::instance();
    // The unit texts have to be set before their size hints are measured below.
    r.showUnitsInForce();
    struct Case {
        QLineEdit *field;
        QLabel *unit;
        const char *longest;
    };
    const Case cases[] = {{r.widthField, r.labelW, "13.75"},
                          {r.depthField, r.labelD, "13.75"},
                          {r.heightField, r.labelH, "183"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        // The line edit keeps its frame and a 2-pixel margin each side of the text.
        const int frame = c.field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, c.field);
        // The text needs its own width plus the frame and margin on both sides; with a frame of 1
        // pixel that adds 6.
        EXPECT_LE(c.field->fontMetrics().horizontalAdvance(QLatin1String(c.longest)) + 2 * (frame + 2),
                  c.field->width());
        EXPECT_LE(c.field->geometry().right(), c.unit->x());
        EXPECT_GE(c.unit->width(), c.unit->sizeHint().width());
    }
}

// What the keys typed into a size field leave in it: whole feet and inches or centimetres,
// metres with up to two decimals.
TEST_F(RiserFixture, SizeFieldsTakeDecimalsOnlyInMetres) {
    struct Case {
        bool metric;
        int field;
        const char *keys, *after;
    };
    // A refused key is dropped and the keys after it still count: 2.4 in feet loses its point and
    // leaves 24, and 1.856 in metres stops at 1.85. The height stays whole in metric units too, so
    // 4.5 leaves 45.
    const Case cases[] = {
        {false, 1, "2.4", "24"},   {false, 3, "1.5", "15"},     {true, 1, "2.4", "2.4"},
        {true, 2, "1.85", "1.85"}, {true, 2, "1.856", "1.85"},  {true, 1, "2x", "2"},
        {true, 3, "4.5", "45"},    {true, 1, "12.25", "12.25"},
    };
    RiserDialog &r = RiserDialog::instance();
    for (const Case &c : cases) {
        PrefsStore::prefs().metric = c.metric;
        QLineEdit *field = c.field == 1 ? r.widthField : c.field == 2 ? r.depthField : r.heightField;
        // Empties the field and lets it take up the row's units before the keys arrive.
        enter(field, {});
        // Real key events pass through the field's input check one character at a time; setText()
        // would go round a validator.
        QTest::keyClicks(field, QLatin1String(c.keys));
        EXPECT_EQ(field->text(), QLatin1String(c.after)) << c.keys << (c.metric ? " m" : " ft");
    }
    // The sizes left by the keys are all within their limits, for example 12.25 under 13.7 and 45
    // under 183, so no message is due.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(RiserFixture, ChoralSwitchEnablesItsControlsAndUntickingClearsIncludeChoir) {
    RiserDialog &r = fill("8", "4", "25");
    EXPECT_FALSE(r.button6->isEnabled());
    r.CheckBoxchoir->setChecked(true);
    EXPECT_TRUE(r.choral);
    for (QWidget *w :
         std::initializer_list<QWidget *>{r.choirWidthLabel, r.button6, r.button8, r.CheckBoxinclude})
        EXPECT_TRUE(w->isEnabled());
    // The size field is disabled but keeps its text, so the 8 is still there when the choral
    // switch is turned off.
    EXPECT_FALSE(r.widthField->isEnabled());
    EXPECT_EQ(r.widthField->text(), QStringLiteral("8"));
    // The tick goes straight into the stage's insert state, without waiting for OK.
    r.CheckBoxinclude->setChecked(true);
    EXPECT_TRUE(stage->inserting.withChoir);
    // Unticking also disables the choir box, so the box and the stage's flag must be cleared with
    // it; a flag left set could no longer be unticked by the user.
    r.CheckBoxchoir->setChecked(false);
    EXPECT_FALSE(r.CheckBoxinclude->isChecked());
    EXPECT_FALSE(stage->inserting.withChoir);
    EXPECT_FALSE(r.CheckBoxinclude->isEnabled());
    EXPECT_TRUE(r.heightField->isEnabled());
}

TEST_F(RiserFixture, UnitLabelsFollowTheUnitsWhenPainted) {
    RiserDialog &r = RiserDialog::instance();
    r.showUnitsInForce();
    EXPECT_EQ(QStringList({r.labelW->text(), r.labelD->text(), r.labelH->text()}),
              QStringList({"ft.", "ft.", "in."}));
    PrefsStore::prefs().metric = true;
    // The same dialog is asked again after the switch, so its labels must be read from the
    // preference on each call.
    r.showUnitsInForce();
    EXPECT_EQ(QStringList({r.labelW->text(), r.labelD->text(), r.labelH->text()}),
              QStringList({"m.", "m.", "cm."}));
}

TEST_F(RiserFixture, AnEmptyFieldIsRefusedAndNothingIsArmed) {
    // One field is left blank in each pass, so a check that skipped one of the three would show.
    for (int empty = 1; empty <= 3; ++empty) {
        RiserDialog &r = fill(empty == 1 ? "" : "8", empty == 2 ? "" : "4", empty == 3 ? "" : "25");
        dialogs.shown.clear();
        r.onOkClicked();
        // The whole list is compared: one message and no second one, even though the other two
        // fields are filled.
        EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("Please Fill in the Blanks or Press 'Cancel'.")});
        // A refusal must leave no trace: no placing click awaited, no stored view and no riser
        // flag, or the next click on the stage could place something.
        EXPECT_FALSE(Document::open().pending.placing);
        EXPECT_TRUE(stage->inserting.riserViews.empty());
        EXPECT_FALSE(Document::open().pending.isriser());
    }
    // Choral risers do not look at the fields.
    RiserDialog &r = fill("", "", "");
    // The same blank fields no longer matter, because a choral riser takes its size from the two
    // size buttons.
    r.CheckBoxchoir->setChecked(true);
    dialogs.shown.clear();
    r.onOkClicked();
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(RiserFixture, OkArmsAStraightRiserAndTheClickPlacesItUnderEverything) {
    if (!haveResources())
        GTEST_SKIP() << "generated pictures missing";
    PrefsStore::prefs().scaleToStage = true;
    // An item must already be in the list, or front and back would be the same and the riser's
    // place below it could not be told.
    Plot::current().items.push_back(std::make_shared<StageItem>());
    Plot::current().items.back()->label = QStringLiteral("Drums");
    RiserDialog &r = fill("8", "4", "25");
    r.showWithin();
    r.onOkClicked();
    EXPECT_FALSE(r.isVisible());
    // The scale is 18 pixels a foot: 8 ft gives 144 and 4 ft gives 72. The front face of 25 in.
    // adds 10 rows, so the whole picture is 144 by 82.
    EXPECT_EQ(Document::open().pending.pick_pic.image().size(), QSize(144, 82));
    EXPECT_EQ(Document::open().pending.pick_pic.Transparent(), 1);
    EXPECT_EQ(r.floorpic.image().size(), QSize(144, 72));
    EXPECT_EQ(r.frontpic.image().size(), QSize(144, 10));
    EXPECT_TRUE(Document::open().pending.placing);
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("riser"));
    // Until the click the riser's number stands in brackets; once it is placed, the last name
    // reads riser0.
    EXPECT_EQ(stage->plot.riserNames, QStringList{QStringLiteral("riser(0)")});
    EXPECT_EQ(palette->annex, QStringLiteral("0"));
    EXPECT_EQ(palette->nameStrip->text(), QStringLiteral("riser"));
    EXPECT_TRUE(palette->disbutton->isVisibleTo(palette));
    EXPECT_TRUE(Document::open().pending.isriser());

    clickStage({300, 200});
    ASSERT_EQ(Plot::current().items.size(), 2u);
    // A riser goes in at the front of the list, ahead of the item added earlier, where a choral
    // riser goes to the back.
    const InstrumentPtr &placed = Plot::current().items.front();
    EXPECT_TRUE(placed->riser);
    EXPECT_EQ(placed->label, QStringLiteral("riser0"));
    EXPECT_EQ(placed->width, 144);
    // The click uses up the riser flag, so the next insert is not taken for a riser.
    EXPECT_FALSE(Document::open().pending.isriser());
    EXPECT_EQ(stage->plot.riserNames.last(), QStringLiteral("riser0"));
}

TEST_F(RiserFixture, LabelledAndTurnedRisersAreNumberedInTurn) {
    if (!haveResources())
        GTEST_SKIP() << "generated pictures missing";
    PrefsStore::prefs().scaleToStage = true;
    RiserDialog &r = fill("8", "4", "25");
    r.checkdim->setChecked(true);
    r.placemenu->setCurrentIndex(1); // "Above Riser"
    r.onOkClicked();
    // The label band adds 15 rows to the 82 of the plain riser, which gives 97.
    EXPECT_EQ(Document::open().pending.pick_pic.image().size(), QSize(144, 97));
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("riser8ft. X 4ft. X 25in."));
    EXPECT_TRUE(r.bov);
    EXPECT_FALSE(r.low);

    r.checkdim->setChecked(false);
    r.button_90->setChecked(true);
    r.onOkClicked();
    // A quarter turn puts the 4 ft side across, 72 pixels, and the 8 ft side down, 144 pixels; the
    // 10 rows of the front face make 154.
    EXPECT_EQ(Document::open().pending.pick_pic.image().size(), QSize(72, 154));
    EXPECT_EQ(r.myannex, QStringLiteral("0"));

    r.button30->setChecked(true);
    r.onOkClicked();
    EXPECT_EQ(palette->annex, QStringLiteral("-30"));
    // Three presses of OK without a click on the stage: the number counts on from 0 to 2 whatever
    // the label or angle, and one view is kept for each. The size is part of the first name alone,
    // because the label was switched off after it.
    EXPECT_EQ(stage->plot.riserNames, QStringList({"riser8ft. X 4ft. X 25in.(0)", "riser(1)", "riser(2)"}));
    EXPECT_EQ(stage->inserting.riserViews.size(), 3u);
}

TEST_F(RiserFixture, MetricRiserUsesMetresAndCentimetres) {
    if (!haveResources())
        GTEST_SKIP() << "generated pictures missing";
    PrefsStore::prefs().metric = true;
    RiserDialog &r = fill("2.4", "1.8", "40");
    r.checkdim->setChecked(true); // "Below Riser"
    r.onOkClicked();
    // 59 pixels a metre, fractions dropped: 2.4 m is 141 pixels, 1.8 m 106.
    EXPECT_EQ(r.floorpic.image().size(), QSize(141, 106));
    // Below the 106 rows of floor come 16 for the 40 cm front face and 15 for the label band.
    EXPECT_EQ(Document::open().pending.pick_pic.image().size(), QSize(141, 106 + 16 + 15));
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("riser2.4m. X 1.8m. X 40cm."));
    // The label place was never touched, so this is the dialog's default.
    EXPECT_TRUE(r.low);
}

TEST_F(RiserFixture, ChoralRisersAreNamedByChoirAndSizeAndPlacedOnTop) {
    if (!haveResources())
        GTEST_SKIP() << "generated pictures missing";
    struct Case {
        bool metric, eight, choir, dims;
        const char *name, *file;
    };
    // The choir box picks the first half of the name and the size button with the units picks the
    // second. The unlabelled rows show that the name does not depend on the dimensions box.
    const Case cases[] = {
        {false, false, false, true, "ChoralRiser_6ft", "choralriser6.png"},
        {false, true, true, false, "Riser+Choir_8ft", "choir.png"},
        {true, false, false, false, "ChoralRiser_2m", "choralriser2.png"},
        {true, true, true, true, "Riser+Choir_3m", "mchoir.png"},
    };
    for (const Case &c : cases) {
        PrefsStore::prefs().metric = c.metric;
        // Set again in every pass, so each choral insert has to clear a leftover suffix itself.
        palette->annex = QStringLiteral("LA"); // left by an earlier insert
        RiserDialog &r = RiserDialog::instance();
        r.CheckBoxchoir->setChecked(true);
        (c.eight ? r.button8 : r.button6)->setChecked(true);
        r.CheckBoxinclude->setChecked(c.choir);
        r.checkdim->setChecked(c.dims);
        r.onOkClicked();
        const Picture cat = Catalogue::picture(QLatin1String(c.file));
        EXPECT_EQ(Document::open().pending.pick_name, QLatin1String(c.name));
        // The catalogue picture is used at its own size, and a label adds 15 rows to the height
        // and nothing to the width.
        EXPECT_EQ(Document::open().pending.pick_pic.image().size(),
                  cat.image().size() + QSize(0, c.dims ? 15 : 0))
            << c.name;
        EXPECT_TRUE(Document::open().pending.placing);
        EXPECT_TRUE(palette->annex.isEmpty());
        EXPECT_EQ(palette->nameStrip->text(), QLatin1String(c.name));
        // A choral riser is armed as an ordinary item: no riser flag and no stored view, which is
        // why the click below puts it on top.
        EXPECT_FALSE(Document::open().pending.isriser());
        EXPECT_TRUE(stage->inserting.riserViews.empty());
    }
    Plot::current().items.push_back(std::make_shared<StageItem>());
    clickStage({300, 200});
    ASSERT_EQ(Plot::current().items.size(), 2u);
    // Each OK replaced the insert before it, so the click places the last row's riser and just one
    // item is added.
    EXPECT_EQ(Plot::current().items.back()->label, QStringLiteral("Riser+Choir_3m"));
    EXPECT_FALSE(Plot::current().items.back()->riser);
}

// The choral size buttons read in the units in force, whole and side by side.
TEST_F(RiserFixture, ChoralSizeButtonsReadInTheUnitsInForce) {
    // Metric comes first and last, so the texts are checked after a change of units in both
    // directions.
    for (bool metric : {true, false, true}) {
        PrefsStore::prefs().metric = metric;
        RiserDialog &r = RiserDialog::instance();
        r.showWithin();
        // The layout has to settle before widths and positions are measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(r.button6->text(), metric ? "2 m" : "6");
        EXPECT_EQ(r.button8->text(), metric ? "3 m" : "8");
        // A button at least as wide as its size hint shows its text uncut.
        for (QRadioButton *b : {r.button6, r.button8})
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_LE(r.button6->geometry().right(), r.button8->x());
        EXPECT_LE(r.button8->geometry().right(), r.CheckBoxinclude->x());
        EXPECT_GE(r.CheckBoxinclude->width(), r.CheckBoxinclude->sizeHint().width());
        EXPECT_LE(r.CheckBoxinclude->geometry().right(), r.choirGroup->width());
        r.close();
        QCoreApplication::processEvents();
    }
}

TEST_F(RiserFixture, RiserCommandShowsPaletteAndDialogAndActivationCancelsThePendingInsert) {
    // Stands for an insert of another item that was armed but not yet placed when the user turns
    // to the riser dialog.
    Document::open().pending.placing = true;
    Document::open().pending.pick_name = QStringLiteral("Drums");
    Document::open().pending.pick_pic = Picture(10, 10);
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("DizaroriduRevor")));
    // existing() does not create a dialog, so a result here proves that the command opened one.
    RiserDialog *r = RiserDialog::existing();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isVisible());
    EXPECT_EQ(r->windowTitle(), QStringLiteral("Riser"));
    EXPECT_TRUE(MenuMarks::checked("windowLoadIn"));
    // Activation drops the pending insert in full: the flag, the name and the picture. The dialog
    // itself stays open.
    r->onActivated();
    EXPECT_TRUE(r->isVisible());
    EXPECT_FALSE(Document::open().pending.placing);
    EXPECT_TRUE(Document::open().pending.pick_name.isEmpty());
    EXPECT_TRUE(Document::open().pending.pick_pic.isNull());
}

// A sheet of the stage window: it opens attached to the stage window, centred over its top
// edge just below the menu bar, wherever the stage window stands, and again when shown anew.
TEST_F(RiserFixture, TheDialogOpensAttachedToTheStageWindow) {
    stage->show();
    // Two places, so a dialog put at a fixed spot on the screen would fail one of them.
    for (const QPoint at : {QPoint(40, 60), QPoint(120, 90)}) {
        stage->move(at);
        QApplication::processEvents();
        ASSERT_TRUE(CommandDispatch::run(QStringLiteral("DizaroriduRevor")));
        RiserDialog *r = RiserDialog::existing();
        ASSERT_NE(r, nullptr);
        QApplication::processEvents();
        const QRect s = stage->geometry(), d = r->geometry();
        // QRect::bottom() is the last row inside the bar, hence the 1. A menu bar that is not
        // shown within the window takes no height, and the dialog then starts at the window's top.
        const int menuBottom = stage->menuBar()->isVisible() ? stage->menuBar()->geometry().bottom() + 1 : 0;
        // Centres are whole pixels, so an odd and an even width may differ by one.
        EXPECT_LE(std::abs(d.center().x() - s.center().x()), 1) << d.x() << " " << s.x();
        EXPECT_EQ(d.top(), s.top() + menuBottom);
        // The dialog is cancelled and deleted, so the next pass opens a new one over the moved
        // window.
        r->rejectButton->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RiserFixture, StoredLabelSettingOpensTheDialog) {
    // The settings have to be stored before instance() is called, because the dialog takes them up
    // as it is created.
    PrefsStore::prefs().riserShowsDimensions = true;
    PrefsStore::prefs().riserLabelPlace = QStringLiteral("above");
    RiserDialog &r = RiserDialog::instance();
    EXPECT_TRUE(r.checkdim->isChecked());
    EXPECT_TRUE(r.placemenu->isEnabled());
    EXPECT_EQ(r.placemenu->currentText(), QStringLiteral("Below Riser"));
    EXPECT_TRUE(r.bov);
    EXPECT_FALSE(r.low);
    r.rejectButton->click(); // Cancel
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old dialog must be gone, or instance() would return it with the settings it was created
    // with.
    ASSERT_EQ(RiserDialog::existing(), nullptr);

    PrefsStore::prefs().riserShowsDimensions = false;
    PrefsStore::prefs().riserLabelPlace.clear();
    RiserDialog &fresh = RiserDialog::instance();
    EXPECT_FALSE(fresh.placemenu->isEnabled());
    // With no stored place the label goes below the riser.
    EXPECT_TRUE(fresh.low);
}

TEST_F(RiserFixture, CloseStoresTheLabelSettingOnlyWhileShowDimensionsIsTicked) {
    RiserDialog::instance().showWithin();
    RiserDialog::existing()->onActivated();
    RiserDialog::existing()->onCancelClicked();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(RiserDialog::existing(), nullptr);
    // Closing with the box unticked writes nothing at all, so the read finds no value rather than
    // a setting that says false.
    EXPECT_FALSE(RiserPrefs::readNamePos().has_value());

    RiserDialog &r = RiserDialog::instance();
    r.checkdim->setChecked(true);
    r.placemenu->setCurrentIndex(1);
    enter(r.widthField, "8");
    enter(r.depthField, "4");
    enter(r.heightField, "25");
    r.onOkClicked(); // a labelled riser above: bov
    // OK does not close the dialog for good; Escape does, and that close writes the setting read
    // below.
    QTest::keyClick(&r, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(RiserDialog::existing(), nullptr);
    const auto stored = RiserPrefs::readNamePos();
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->showDimensions);
    EXPECT_EQ(stored->position, QStringLiteral("above"));
    // The stored form is one byte for the tick, one for the length of the word and then its
    // letters: 1, 5 and the five letters of below, 7 bytes in all. The literal is split because b
    // and e are hex digits and would be read as part of the escape before them.
    EXPECT_EQ(RiserPrefs::encodeNamePos(true, "below"), QByteArray("\x01\x05"
                                                                   "below",
                                                                   7));
    // The length byte promises five letters but three follow, so the decoder returns no value
    // instead of a cut word.
    EXPECT_FALSE(RiserPrefs::decodeNamePos(QByteArray("\x01\x05"
                                                      "bel",
                                                      5))
                     .has_value());
}

TEST_F(RiserFixture, ClosingTheStageWindowClosesAHiddenDialogWithItsCloseStep) {
    RiserDialog &r = RiserDialog::instance();
    r.onActivated();
    r.checkdim->setChecked(true);
    // Hidden and not closed, so the dialog is still alive and its tick has not been stored yet.
    r.hide();
    StageSession::closeStage();
    // closeStage() has to finish the dialog itself; no deferred deletes are run here to help it.
    EXPECT_EQ(RiserDialog::existing(), nullptr);
    const auto stored = RiserPrefs::readNamePos();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->position, QStringLiteral("below"));
}

// The dialog opens whole on the screen, also over a stage window that stands near the
// screen's corner (the test screen is small).
TEST_F(RiserFixture, DialogOpensInsideTheScreen) {
    const QRect avail = stage->screen()->availableGeometry();
    // Leaves 100 by 60 pixels of the stage window on the screen, so a dialog centred on it would
    // run over the edge unless it is moved back.
    stage->move(avail.right() - 100, avail.bottom() - 60);
    QApplication::processEvents();
    ASSERT_TRUE(CommandDispatch::run(QStringLiteral("DizaroriduRevor")));
    RiserDialog *dialog = RiserDialog::existing();
    ASSERT_NE(dialog, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    // frameGeometry() includes the title bar and borders, so these must be on the screen too.
    EXPECT_TRUE(avail.contains(dialog->frameGeometry()))
        << "dialog at " << dialog->frameGeometry().x() << "," << dialog->frameGeometry().y();
    dialog->close();
}

// The label of a turned riser lies in its band beside the front face, as on a straight riser,
// with the program's own face pictures: it stays within the turned riser's bounds (a label
// shorter than the riser adds nothing to the trimmed picture) and changes no pixel of the deck
// or the faces, for every angle, above or below.
TEST_F(RiserFixture, TurnedRisersLabelStaysInItsBandClearOfTheFaces) {
    if (!haveResources())
        GTEST_SKIP() << "generated pictures missing";
    using namespace RiserPictures;
    const Picture side = Catalogue::picture(QStringLiteral("rs30.png"));
    const Picture front = Catalogue::picture(QStringLiteral("rf30.png"));
    const auto mirror = [](const Picture &p) { return ItemPictures::reversed(p); };
    // Near-white counts as background, so soft edges that are almost white are not taken for part
    // of the riser.
    const auto faint = [](QRgb c) { return qRed(c) >= 235 && qGreen(c) >= 235 && qBlue(c) >= 235; };
    const QString label = QStringLiteral("8ft. X 4ft. X 24in.");
    for (Angle angle : {Angle::Plus30, Angle::Minus60, Angle::Minus30, Angle::Plus60}) {
        for (bool below : {true, false}) {
            SCOPED_TRACE(angledSpec(angle).annex.toStdString() + (below ? " below" : " above"));
            MarkerPos pos;
            // The same riser without a label serves as the reference. The sizes are pixels: 8 ft
            // is 144, 4 ft is 72 and 24 in. is 9.6.
            const Angled bare =
                buildAngled(angle, 144, 72, 9.6, !below, below, 15, {}, false, side, front, pos, mirror);
            const Angled labelled =
                buildAngled(angle, 144, 72, 9.6, !below, below, 15, label, true, side, front, pos, mirror);
            ImageKit kit(bare.riser);
            // The labelled picture comes back already trimmed, so the bare one is trimmed here;
            // otherwise their sizes and pixels would not line up.
            kit.trim(Qt::white);
            const Picture unlabelled = kit.CopyPicture();
            ASSERT_EQ(labelled.riser.image().size(), unlabelled.image().size())
                << "the label leaves the riser";
            // Covered: a pixel of the riser changed. Touching: a pixel of the label's ink less than
            // two pixels from one of the riser.
            const QRect inside = unlabelled.image().rect();
            // Looks at the 5 by 5 block around a pixel. The bounds check comes first, because the
            // block runs outside the picture near its edges.
            const auto nextToRiser = [&](int x, int y) {
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        if (inside.contains(x + dx, y + dy) && !faint(unlabelled.pixel(x + dx, y + dy)))
                            return true;
                return false;
            };
            int covered = 0, touching = 0, ink = 0;
            for (int y = 0; y < unlabelled.height(); ++y)
                for (int x = 0; x < unlabelled.width(); ++x) {
                    const QRgb was = unlabelled.pixel(x, y), is = labelled.riser.pixel(x, y);
                    // For a pixel of the riser any change counts, however slight.
                    covered += !faint(was) && is != was;
                    // Ink is a pixel that was background and is now clearly dark; the pale rim of
                    // the letters is left out.
                    const bool inkPixel = faint(was) && qGray(is) < 160;
                    ink += inkPixel;
                    touching += inkPixel && nextToRiser(x, y);
                }
            EXPECT_EQ(covered, 0);
            EXPECT_EQ(touching, 0);
            // A label that was not drawn at all would pass the two checks for zero above.
            EXPECT_GT(ink, 20) << "the label is drawn";
        }
    }
}

// A riser turned 90 degrees either way with its size shown below: the picture is wide enough for
// the whole label, which no edge cuts (the deck, narrower, is centred above it).
TEST_F(RiserFixture, ATurnedNarrowRisersLabelIsWhole) {
    if (!haveResources())
        GTEST_SKIP() << "generated pictures missing";
    // Both button pointers are taken before the first pass, so they rely on the dialog living
    // through the loop: OK hides it, and nothing here closes it.
    for (QRadioButton *turn : {RiserDialog::instance().button90, RiserDialog::instance().button_90}) {
        SCOPED_TRACE(turn->objectName().toStdString());
        RiserDialog &r = fill("24", "4", "24");
        turn->setChecked(true);
        r.checkdim->setChecked(true);
        r.placemenu->setCurrentIndex(0); // "Below Riser"
        r.onOkClicked();
        ASSERT_TRUE(Document::open().pending.placing);
        const QImage pic = Document::open().pending.pick_pic.image();
        ASSERT_GT(pic.width(), 4 * 18) << "wider than the 4 ft deck, for the label";
        // The label band: the bottom rows. Its dark pixels lie inside, away from both edges.
        int first = pic.width(), last = -1;
        // The search starts from an impossible pair, first at the width and last at -1, so a band
        // with no dark pixel is caught by the check that follows.
        for (int y = pic.height() - RiserPictures::kLabelBand; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x)
                if (qGray(pic.pixel(x, y)) < 128) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        ASSERT_GE(last, 0) << "the label is drawn";
        EXPECT_GT(first, 0) << "cut at the left edge";
        EXPECT_LT(last, pic.width() - 1) << "cut at the right edge";
        // The deck keeps its size: 4 ft across, 24 ft deep.
        int deckLeft = -1;
        // Row 5 runs through the deck above the label; the scan stops at its first dark pixel, the
        // deck's left edge.
        for (int x = 0; x < pic.width() && deckLeft < 0; ++x)
            if (qGray(pic.pixel(x, 5)) < 128)
                deckLeft = x;
        // The deck is 72 pixels wide and centred, so a picture 120 pixels wide would have it start
        // at (120 - 72) / 2 = 24.
        EXPECT_EQ(deckLeft, (pic.width() - 4 * 18) / 2);
        // Cleared so that the next pass cannot find the insert armed by this one.
        Document::open().pending.clear();
    }
}

// A size with a decimal comma names the riser as its label shows it, with a point; a field
// holding only a point or a comma is blank.
TEST_F(RiserFixture, NamesKeepThePointAndALonePointIsBlank) {
    PrefsStore::prefs().metric = true;
    RiserDialog &r = fill("2,4", "1.2", "40");
    r.checkdim->setChecked(true);
    r.onOkClicked();
    EXPECT_EQ(Document::open().pending.pick_name, QStringLiteral("riser2.4m. X 1.2m. X 40cm."));
    // Without this the insert armed above would still be pending and would hide whether the
    // refusals below arm anything.
    Document::open().pending.clear();
    for (const char *lone : {".", ","}) {
        SCOPED_TRACE(lone);
        RiserDialog &again = fill(QString::fromLatin1(lone), "1.2", "40");
        dialogs.shown.clear();
        again.onOkClicked();
        EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("Please Fill in the Blanks or Press 'Cancel'.")});
        EXPECT_FALSE(Document::open().pending.placing);
    }
}

// A riser with no width or no depth would be placed as a line with no floor: OK refuses it with
// a message, nothing is armed and the dialog stays open; a height of 0 (a floor with no face)
// and the smallest sizes that make a floor are taken.
TEST_F(RiserFixture, ARiserWithNoWidthOrDepthIsRefused) {
    struct Case {
        bool metric;
        const char *width, *depth, *height;
        bool refused;
    } const cases[] = {
        {false, "0", "4", "25", true},  {false, "8", "0", "25", true},     {false, "00", "00", "25", true},
        {true, "0", "1.2", "40", true}, {true, "2", "0,0", "40", true},    {true, "0.01", "1", "40", true},
        {false, "1", "1", "0", false},  {true, "0.1", "0.1", "40", false},
    };
    // What counts is the size in pixels, fractions dropped: at 59 pixels a metre 0.01 m comes to 0
    // and is refused, while 0.1 m comes to 5 and is taken. Two zeros and a zero with a decimal
    // comma are refused like a plain 0.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.width) + " x " + c.depth + " x " + c.height +
                     (c.metric ? " metric" : " feet"));
        // The insert and the stored views are both emptied, since a row that is accepted leaves
        // them filled.
        Document::open().pending.clear();
        PrefsStore::prefs().metric = c.metric;
        stage->inserting.riserViews.clear();
        RiserDialog &r =
            fill(QString::fromLatin1(c.width), QString::fromLatin1(c.depth), QString::fromLatin1(c.height));
        // OK hides the dialog when it accepts, so it must be visible first for the check after a
        // refusal to mean anything.
        r.showWithin();
        dialogs.shown.clear();
        r.acceptButton->click();
        if (c.refused) {
            EXPECT_EQ(dialogs.shown,
                      QStringList{QStringLiteral("Please enter a width and a depth greater than 0.")});
            EXPECT_FALSE(Document::open().pending.placing);
            EXPECT_TRUE(stage->inserting.riserViews.empty());
            EXPECT_TRUE(r.isVisible()) << "the dialog stays open for the user to correct the size";
        } else {
            EXPECT_TRUE(dialogs.shown.isEmpty());
            EXPECT_TRUE(Document::open().pending.placing);
            EXPECT_GE(Document::open().pending.pick_pic.image().width(), 1);
        }
    }
}
