// The keys after a window goes: whatever closes or opens a plot, and every dialog or window that
// closes, leaves the stage window the active window with its stage holding the keys, for the
// program and on the accessibility bus, where a reader takes the focus only in the window it was
// told is active.
#include "accessibility/ScreenReaderFixture.h"
#include "app/Document.h"

#include "dialogs/AboutBox.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/RotateDialog.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageSizeSheet.h"
#include "document/PlotState.h"
#include "palettes/TextPalette.h"
#include "palettes/TextPaletteEntry.h"
#include "platform/Announce.h"
#include "plot/Plot.h"

#include <QPushButton>
#include <QtTest/QTest>
#include <functional>

TEST_F(ScreenReader, TheStageHasTheKeysAfterEveryWindowThatGoes) {
    const QString plotA = path(QStringLiteral("A.bnx"));
    {
        ScriptedDialogs dialogs;
        placeUpright(QPoint(300, 200));
        saveAs(dialogs, plotA);
    }
    // Each path starts with the stage in front and a change to the plot, which every plot closed
    // asks about (answered Don't Save) and a revert throws away.
    const struct Path {
        const char *what;
        std::function<void(ScriptedDialogs &)> run;
    } paths[] = {
        {"About box closed with Escape",
         [](ScriptedDialogs &) {
             ASSERT_TRUE(choose("AppleAbout"));
             ASSERT_TRUE(
                 QTest::qWaitFor([] { return QApplication::activeWindow() == AboutBox::existing(); }, 5000));
             press(Qt::Key_Escape);
         }},
        {"File > New",
         [](ScriptedDialogs &d) {
             d.answers = {DontSave};
             ASSERT_TRUE(choose("FileNew"));
         }},
        {"File > Open, the file dialog answered from the keys",
         [plotA](ScriptedDialogs &d) {
             d.answers = {DontSave};
             // The real dialog, answered as a user does; the question before it from the script.
             DialogProvider *scripted = &Dialogs::provider();
             QtDialogs real;
             struct FileFromUser : ScriptedDialogs {
                 DialogProvider *answers;
                 QtDialogs *files;
                 int question(QWidget *p, const QString &t, const QString &i, const QStringList &b,
                              int c) override {
                     return answers->question(p, t, i, b, c);
                 }
                 QString getOpenFileName(QWidget *p, const QString &c, const QString &f,
                                         const QString &folder) override {
                     return files->getOpenFileName(p, c, f, folder);
                 }
             } user;
             user.answers = scripted;
             user.files = &real;
             bool opened = false;
             answerFileDialogWith(plotA, opened);
             ASSERT_TRUE(choose("FileOpen"));
             ASSERT_TRUE(opened);
         }},
        {"File > Revert to Saved",
         [](ScriptedDialogs &d) {
             d.answers = {Revert};
             ASSERT_TRUE(choose("FileReverttoSaved"));
         }},
        {"File > Open Recent",
         [this](ScriptedDialogs &d) {
             d.answers = {DontSave};
             ASSERT_TRUE(chooseRecent(0));
         }},
        {"Preferences cancelled",
         [](ScriptedDialogs &) {
             ASSERT_TRUE(choose("MorePreferences"));
             PrefsWindow *prefs = PrefsWindow::existing();
             ASSERT_NE(prefs, nullptr);
             ASSERT_TRUE(QTest::qWaitFor([prefs] { return QApplication::activeWindow() == prefs; }, 5000));
             prefs->rejectButton->click();
         }},
    };
    for (const Path &p : paths) {
        SCOPED_TRACE(p.what);
        ScriptedDialogs dialogs;
        placeUpright(QPoint(400, 200));
        stageInFront();
        const BusView before{&stage(), stage().stageCanvas};
        heard().clear();
        p.run(dialogs);
        expectStageHasTheKeys(before);
        EXPECT_EQ(dialogs.unanswered, 0);
    }
}

// Rotate's slider is read in degrees with the way it turns, never as a bare number, and each
// step as its words alone (no dialog's name before them); OK leaves
// the turned item selected, the reader's focus on it and the keys on the stage, so that the
// arrows move it at once.
TEST_F(ScreenReader, RotateSaysItsAngleAndOkLeavesTheItemSelectedWithTheKeys) {
    placeUpright(QPoint(300, 200));
    stageInFront();
    press(Qt::Key_BracketRight, QStringLiteral("]"));
    ASSERT_TRUE(choose("EditRotate"));
    RotateDialog *dialog = RotateDialog::existing();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([dialog] { return QApplication::focusWidget() == dialog->angleSlider; }, 5000));
    QAccessibleInterface *slider = reader(dialog->angleSlider);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    EXPECT_EQ(slider->text(QAccessible::Name), QStringLiteral("Rotation angle"));
    EXPECT_EQ(slider->text(QAccessible::Description), QStringLiteral("0 degrees"));
    EXPECT_EQ(slider->valueInterface(), nullptr) << "a value the bus reads as a bare number";
    const struct {
        int key, presses, value;
        const char *said;
    } moves[] = {
        {Qt::Key_PageUp, 2, 40, "40 degrees counterclockwise"},
        {Qt::Key_Left, 41, -1, "1 degree clockwise"},
        {Qt::Key_Home, 1, -180, "180 degrees clockwise"},
        {Qt::Key_PageUp, 11, 40, "40 degrees counterclockwise"},
    };
    for (const auto &m : moves) {
        SCOPED_TRACE(m.said);
        heard().clear();
        for (int i = 0; i < m.presses; ++i)
            press(m.key);
        EXPECT_EQ(dialog->angleSlider->value(), m.value);
        EXPECT_EQ(Announce::last(), QLatin1String(m.said));
        EXPECT_EQ(slider->text(QAccessible::Description), QLatin1String(m.said));
        if (listening()) {
            EXPECT_TRUE(heardOf(QAccessible::ValueChanged).empty());
            EXPECT_EQ(notices().size(), std::size_t(m.presses));
            EXPECT_EQ(notices().back(), QLatin1String(m.said));
            // Read as the words alone, not after "Rotate dialog" at every step.
            for (const Heard &h : heardOf(QAccessible::ObjectShow))
                EXPECT_EQ(h.parentRole, QAccessible::Application) << h.name.toStdString();
        }
    }

    const BusView before{dialog, dialog->angleSlider};
    heard().clear();
    press(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(RotateDialog::existing(), nullptr);
    const InstrumentPtr piano = Plot::current().items.front();
    EXPECT_TRUE(piano->rotated);
    EXPECT_TRUE(piano->selected);
    expectStageHasTheKeys(before);
    QAccessibleInterface *item = reader(stage().stageCanvas)->focusChild();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item, itemChildren().front());
    EXPECT_TRUE(
        item->text(QAccessible::Description).endsWith(QLatin1String("turned 40 degrees counterclockwise")));
    if (listening()) {
        EXPECT_EQ(lastFocus(), item->text(QAccessible::Name));
    }
    const int left = piano->left;
    press(Qt::Key_Right);
    EXPECT_EQ(piano->left, left + 1) << "the arrows move the turned item";
}

// The text palette's OK arms the text and gives the stage the keys, where Return places it.
TEST_F(ScreenReader, TheTextPalettesOkLeavesTheKeysOnTheStage) {
    stageInFront();
    const BusView before{&stage(), stage().stageCanvas};
    ASSERT_TRUE(choose("windowText"));
    TextPalette *palette = TextPalette::existing();
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([palette] { return QApplication::focusWidget() == palette->textplace1; }, 5000));
    QTest::keyClicks(palette->textplace1, QStringLiteral("Drum riser here"));
    heard().clear();
    palette->acceptButton->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space, QStringLiteral(" "));
    ASSERT_EQ(Document::open().pending.armed, Armed::Text);
    EXPECT_EQ(Announce::last(),
              QStringLiteral("Text ready to place: click the stage, or press Return on it"));
    expectStageHasTheKeys(before);
    EXPECT_TRUE(
        reader(stage().stageCanvas)->text(QAccessible::Name).startsWith(QLatin1String("Stage, placing ")));
    press(Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(Plot::current().items.size(), 1u);
    EXPECT_TRUE(Plot::current().items.front()->note);
}

// Tab from Stage > Create's width to its depth: the depth field is met by its focus alone, with
// no move of its caret or selection told before it (which a reader takes as news of a field it
// is not reading, then drops the focus as old) or after it.
TEST_F(ScreenReader, AFieldReachedByTabIsMetByItsFocus) {
    ASSERT_TRUE(choose("StageCreate"));
    ASSERT_NE(StageAlignSheet::existing(), nullptr);
    StageAlignSheet::existing()->acceptButton->click(); // the floor's place, then its size
    settle();
    StageSizeSheet *sheet = StageSizeSheet::existing();
    ASSERT_NE(sheet, nullptr);
    inFront(sheet);
    sheet->depthField->setText(QStringLiteral("20"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        sheet->widthField->setFocus(Qt::MouseFocusReason);
        settle();
        QTest::keyClicks(sheet->widthField, QStringLiteral("3"));
        heard().clear();
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), sheet->depthField);
        EXPECT_EQ(sheet->depthField->selectedText(), QStringLiteral("20")) << "Tab selects the field's text";
        if (listening()) {
            expectMetByFocusAlone(sheet->depthField);
            EXPECT_EQ(lastFocus(), QStringLiteral("Stage Depth"));
        }
    }
    sheet->rejectButton->click();
    settle();
}
