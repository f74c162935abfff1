// What a screen reader hears of the stage's size and of its items' sizes, turns and edges, of
// what Undo and Redo put back, of a plot reverted, of an export and of a placing taken back;
// and a screen reader's Toggle stored as a click is.
#include "accessibility/ScreenReaderFixture.h"
#include "app/Document.h"

#include "app/PrefsStore.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/RotateDialog.h"
#include "platform/Announce.h"
#include "plot/Plot.h"
#include "stage/StageAccessible.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <cmath>

// Sizes to the half foot (the tenth of a metre), never none; a turn the shorter way round; a
// middle past the floor names the edges it is past.
TEST_F(ScreenReader, ItemWordsSayTheSizeTheTurnAndTheEdgePassed) {
    const struct {
        int width, height, angle;
        bool metric;
        const char *said;
    } sizes[] = {
        {72, 36, 0, false, "4 ft wide, 2 ft deep"},
        {9, 4, 0, false, "0.5 ft wide, 0.5 ft deep"},
        {45, 27, 90, false, "2.5 ft wide, 1.5 ft deep, turned 90 degrees clockwise"},
        {72, 36, 270, false, "4 ft wide, 2 ft deep, turned 90 degrees counterclockwise"},
        {72, 36, 360 + 45, false, "4 ft wide, 2 ft deep, turned 45 degrees clockwise"},
        {118, 59, 180, true, "2 m wide, 1 m deep, turned 180 degrees clockwise"},
    };
    for (const auto &c : sizes) {
        StageItem item;
        item.width = c.width;
        item.height = c.height;
        item.r_angle = c.angle;
        EXPECT_EQ(StageAccessible::sizeWords(item, c.metric), QLatin1String(c.said)) << c.said;
    }
    EXPECT_EQ(StageAccessible::stageSizeWords(QRect(0, 0, 576, 360), false),
              QStringLiteral("32 ft wide, 20 ft deep"));

    const QRect floor(300, 150, 400, 200);
    const struct {
        QPoint middle;
        const char *past;
    } places[] = {
        {{350, 250}, ""},
        {{350, 140}, ", past the back edge"},
        {{350, 360}, ", past the front edge"},
        {{710, 250}, ", past the right edge"},
        {{250, 400}, ", past the front and left edges"},
    };
    for (const auto &c : places) {
        StageItem item;
        item.width = 20;
        item.height = 20;
        item.left = c.middle.x() - 10;
        item.top = c.middle.y() - 10;
        EXPECT_TRUE(StageAccessible::itemName(item, floor, false)
                        .endsWith(QLatin1String(" from the front") + QLatin1String(c.past)))
            << StageAccessible::itemName(item, floor, false).toStdString();
    }
}

// The stage says its size with its count; an item says its size beside whether it is selected,
// and its turn once turned; Undo and Redo of the turn say the turn they put back.
TEST_F(ScreenReader, TheStageAndItsItemsSayTheirSizesAndTurns) {
    ASSERT_EQ(stage().stageCanvas->height() - Plot::current().bandHeight(), 423)
        << "23.5 ft deep, read as 24";
    QAccessibleInterface *canvas = reader(stage().stageCanvas);
    const QString wide =
        QString::number(std::lround(stage().stageCanvas->width() / 18.0)) + QStringLiteral(" ft wide");
    placeUpright(QPoint(300, 200));
    EXPECT_EQ(canvas->text(QAccessible::Description), wide + QStringLiteral(", 24 ft deep, 1 item"));
    EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("Stage"));

    const StageItem &piano = *Plot::current().items.front();
    ASSERT_EQ(itemChildren().size(), 1u);
    EXPECT_EQ(itemChildren().front()->text(QAccessible::Description),
              QStringLiteral("not selected, ") + StageAccessible::sizeWords(piano, false));
    EXPECT_FALSE(itemChildren().front()->text(QAccessible::Description).contains(QLatin1String("turned")));

    stageInFront();
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    ASSERT_TRUE(choose("EditRotate"));
    RotateDialog *dialog = RotateDialog::existing();
    ASSERT_NE(dialog, nullptr);
    dialog->angleSlider->setValue(90);
    dialog->acceptButton->click();
    settle();
    // The turn is said, and the item turned reads it.
    EXPECT_EQ(Announce::last(), QStringLiteral("Upright Piano, turned 90 degrees counterclockwise"));
    EXPECT_TRUE(itemChildren()
                    .front()
                    ->text(QAccessible::Description)
                    .endsWith(QLatin1String(", turned 90 degrees counterclockwise")))
        << itemChildren().front()->text(QAccessible::Description).toStdString();
    EXPECT_TRUE(itemChildren().front()->text(QAccessible::Name).startsWith(QLatin1String("Upright Piano, ")))
        << "the name users hear stays";
    ASSERT_TRUE(choose("EditUndo"));
    EXPECT_EQ(Announce::last(), QStringLiteral("Undo: turned Upright Piano to straight"));
    ASSERT_TRUE(choose("EditRedo"));
    EXPECT_EQ(Announce::last(), QStringLiteral("Redo: turned Upright Piano to 90 degrees counterclockwise"));
}

// A nudge that takes the item in focus past the stage's back edge says so with its new place;
// an item added with Shift+"]" says "added" once, not at every nudge after it.
TEST_F(ScreenReader, NudgesSayTheEdgePassedAndNoStaleWords) {
    placeUpright(QPoint(200, 40));
    placeUpright(QPoint(500, 300));
    stageInFront();
    QAccessibleInterface *canvas = reader(stage().stageCanvas);
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    const InstrumentPtr piano = Plot::current().items.front();
    ASSERT_TRUE(piano->selected);
    const int pressesPast = (piano->top + piano->height / 2) / 5 + 1;
    for (int i = 0; i < pressesPast; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(canvas->focusChild()->text(QAccessible::Name).contains(QLatin1String("past the")));
        heard().clear();
        press(Qt::Key_Up, {}, Qt::ShiftModifier);
    }
    const QString past = canvas->focusChild()->text(QAccessible::Name);
    EXPECT_TRUE(past.endsWith(QLatin1String(" from the front, past the back edge, selected")))
        << past.toStdString();
    if (listening()) {
        EXPECT_EQ(lastFocus(), past);
    }

    press(Qt::Key_BracketRight, QStringLiteral("]"), Qt::ShiftModifier);
    EXPECT_TRUE(canvas->focusChild()->text(QAccessible::Name).endsWith(QLatin1String(", added, 2 selected")));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        heard().clear();
        press(Qt::Key_Right);
        const QString now = canvas->focusChild()->text(QAccessible::Name);
        EXPECT_FALSE(now.contains(QLatin1String("added"))) << now.toStdString();
        EXPECT_TRUE(now.endsWith(QLatin1String(", 2 selected"))) << now.toStdString();
        if (listening()) {
            EXPECT_EQ(lastFocus(), now);
        }
    }
}

// After Delete and File > Revert to Saved the stage is read as the plot opened, with its items
// back, not with the Delete that the revert took back.
TEST_F(ScreenReader, ARevertIsReadAsThePlotNotTheLastEdit) {
    ScriptedDialogs dialogs;
    placeUpright(QPoint(200, 150));
    placeUpright(QPoint(500, 300));
    saveAs(dialogs, path(QStringLiteral("Two.bnx")));
    stageInFront();
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    press(Qt::Key_Delete);
    ASSERT_EQ(reader(stage().stageCanvas)->text(QAccessible::Name),
              QStringLiteral("Stage, deleted Upright Piano"));

    dialogs.answers = {Revert};
    heard().clear();
    ASSERT_TRUE(choose("FileReverttoSaved"));
    settle();
    ASSERT_EQ(Plot::current().items.size(), 2u);
    QAccessibleInterface *canvas = reader(stage().stageCanvas);
    EXPECT_EQ(canvas->text(QAccessible::Name), QStringLiteral("Stage"));
    EXPECT_TRUE(canvas->text(QAccessible::Description).endsWith(QLatin1String(" deep, 2 items")));
    if (listening()) {
        // What a reader speaks: a focus, a name changed, a notification (not the old stage hiding).
        for (const Heard &h : heard()) {
            const bool spoken = h.type == QAccessible::Focus || h.type == QAccessible::NameChanged ||
                                (h.type == QAccessible::ObjectShow && h.role == QAccessible::Notification);
            EXPECT_FALSE(spoken && h.name.contains(QLatin1String("deleted"))) << h.name.toStdString();
        }
    }
}

// A PDF or JPEG export that worked says so; one cancelled says nothing.
TEST_F(ScreenReader, AnExportSaysItWorked) {
    ScriptedDialogs dialogs;
    placeUpright(QPoint(300, 200));
    const struct {
        const char *command;
        const char *file;
        const char *said;
    } cases[] = {
        {"ExportAsPDF", "Rider.pdf", "Exported Rider.pdf as PDF"},
        {"ExportAsJPG", "Rider.jpg", "Exported Rider.jpg as JPEG"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        Announce::say(nullptr, {});
        dialogs.saveFiles = {};
        ASSERT_TRUE(choose(QLatin1String(c.command)));
        EXPECT_TRUE(Announce::last().isEmpty()) << "cancelled";
        heard().clear();
        dialogs.saveFiles = {path(QLatin1String(c.file))};
        ASSERT_TRUE(choose(QLatin1String(c.command)));
        ASSERT_TRUE(QFile::exists(path(QLatin1String(c.file))));
        EXPECT_EQ(Announce::last(), QLatin1String(c.said));
    }
}

// Escape on the stage takes back what was armed and says so; a placing click says no such thing
// (the placed item takes the reader's focus).
TEST_F(ScreenReader, AnArmedItemTakenBackIsSaid) {
    Announce::say(nullptr, {});
    placeUpright(QPoint(300, 200));
    EXPECT_TRUE(Announce::last().isEmpty()) << "placed, not taken back";

    ASSERT_TRUE(choose("KeysUprightPiano"));
    stageInFront();
    press(Qt::Key_Escape);
    EXPECT_EQ(Document::open().pending.armed, Armed::Nothing);
    EXPECT_EQ(Announce::last(), QStringLiteral("Stopped placing Upright Piano"));
    EXPECT_EQ(reader(stage().stageCanvas)->text(QAccessible::Name), QStringLiteral("Stage"));
}

// "Scale New Instruments to Stage (smaller)" ticked through a screen reader's Toggle is the
// user's choice as a click is: Save stores it.
TEST_F(ScreenReader, TheReadersToggleIsStoredAsAClickIs) {
    ASSERT_TRUE(choose("MorePreferences"));
    PrefsWindow *prefs = PrefsWindow::existing();
    ASSERT_NE(prefs, nullptr);
    const bool before = prefs->CheckBox_sts->isChecked();
    QAccessibleActionInterface *actions = reader(prefs->CheckBox_sts)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    settle();
    ASSERT_EQ(prefs->CheckBox_sts->isChecked(), !before);
    prefs->acceptButton->click();
    settle();
    EXPECT_EQ(PrefsStore::read(QStringLiteral("sts")), QByteArray(1, char(!before)));
}

// "]" with one item selected says it again; "]" after Shift+"]" added items round past the last
// one goes on from the item added last, not back to the first.
TEST_F(ScreenReader, TheWalkSaysTheOneItemAndGoesOnFromTheLastAdded) {
    placeUpright(QPoint(200, 150));
    stageInFront();
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    const QString only = itemChildren().front()->text(QAccessible::Name);
    ASSERT_TRUE(only.endsWith(QLatin1String(", selected")));
    heard().clear();
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    EXPECT_TRUE(Plot::current().items.front()->selected);
    if (listening()) {
        ASSERT_EQ(heardOf(QAccessible::Focus).size(), 1u);
        EXPECT_EQ(lastFocus(), only);
    }

    for (const int x : {300, 400, 500, 600})
        placeUpright(QPoint(x, 150));
    stageInFront();
    const auto selected = [] {
        std::vector<int> out;
        for (std::size_t n = 0; n < Plot::current().items.size(); ++n)
            if (Plot::current().items[n]->selected)
                out.push_back(int(n));
        return out;
    };
    // "]" on to 3, then Shift+"]" adds 4 and, round, 0.
    for (int n = 0; n < 5 && selected() != std::vector<int>{3}; ++n)
        press(Qt::Key_BracketRight, QStringLiteral("]"));
    ASSERT_EQ(selected(), std::vector<int>{3});
    press(Qt::Key_BracketRight, QStringLiteral("]"), Qt::ShiftModifier);
    press(Qt::Key_BracketRight, QStringLiteral("]"), Qt::ShiftModifier);
    ASSERT_EQ(selected(), (std::vector<int>{0, 3, 4}));
    heard().clear();
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    EXPECT_EQ(selected(), std::vector<int>{1});
    if (listening()) {
        EXPECT_EQ(lastFocus(), itemChildren()[1]->text(QAccessible::Name));
    }
}
