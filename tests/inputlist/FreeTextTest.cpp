// The free-text input-list window: numbering, clearing, writing to the band, hiding.
#include "InputListFixture.h"
#include "document/PlotState.h"
#include "menus/CommandDispatch.h"

#include "platform/Dialogs.h"
#include "plot/Plot.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

// Pins the texts, size and geometry of the window to the pixel, so any deliberate change of its
// layout has to be made here too. The count field and OK start disabled because the Number to box
// starts unticked.
TEST_F(InputListTest, FreeTextWindowForm) {
    InputListWindow &w = InputListWindow::instance(Document::open());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("InputList"));
    EXPECT_EQ(w.size(), QSize(218, 470));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.countToField->isEnabled());
    EXPECT_FALSE(w.buttonGo->isEnabled());
    EXPECT_EQ(w.PushButtonWrite->text(), QStringLiteral("Write To Stage"));
    EXPECT_EQ(w.PushButtonClear->text(), QStringLiteral("Clear"));
    EXPECT_EQ(w.numberToBox->text(), QStringLiteral("Number to"));
    EXPECT_EQ(w.listText->geometry(), QRect(13, 14, 192, 369));
}

// Runs from an empty area to one with text, since only the latter brings up the question. The box
// is ticked once at the start and unticked at the end, and the count field and OK must follow it
// both ways.
TEST_F(InputListTest, NumberToFillsOrAsksFirst) {
    InputListWindow &w = InputListWindow::instance(Document::open());
    w.numberToBox->click();
    EXPECT_TRUE(w.countToField->isEnabled());
    EXPECT_TRUE(w.buttonGo->isEnabled());
    w.countToField->setText(QStringLiteral("5"));
    {
        ScriptedDialogs dialogs;
        w.buttonGo->click();
        EXPECT_TRUE(dialogs.shown.isEmpty()) << "an empty area is numbered at once";
    }
    EXPECT_EQ(w.listText->toPlainText(), QStringLiteral("1.\n2.\n3.\n4.\n5.\n"));

    // In the last row an empty count still asks, and Replace then writes no numbers at all,
    // leaving the area empty.
    struct Case {
        int answer;
        const char *field;
        const char *expected;
    };
    // Cancel (0) is the first button, so the default; Replace is 1.
    const Case cases[] = {{0, "3", "Vocals"}, {1, "3", "1.\n2.\n3.\n"}, {1, "", ""}};
    for (const Case &c : cases) {
        // Set again on each pass, as a confirmed replacement in the pass before has wiped the
        // text.
        w.listText->setPlainText(QStringLiteral("Vocals"));
        w.countToField->setText(QString::fromLatin1(c.field));
        ScriptedDialogs dialogs;
        dialogs.answers.push_back(c.answer);
        w.buttonGo->click();
        EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("Replace all with numbers?")});
        EXPECT_EQ(w.listText->toPlainText(), QString::fromLatin1(c.expected)) << c.answer;
    }
    w.numberToBox->click();
    EXPECT_FALSE(w.countToField->isEnabled());
    EXPECT_FALSE(w.buttonGo->isEnabled());
}

TEST_F(InputListTest, WriteToStageLaysTheTextIntoBandColumns) {
    InputListWindow &w = InputListWindow::instance(Document::open());
    QString text;
    // Each line ends in a return, the last one too, and the comparisons with the whole text
    // further down expect that return to be kept.
    for (int i = 1; i <= 25; ++i)
        text += QStringLiteral("%1. MMMMMM\n").arg(i);
    w.listText->setPlainText(text);
    w.PushButtonWrite->click();
    EXPECT_EQ(Plot::current().listText, w.listText->toPlainText());
    EXPECT_TRUE(TA::islist(*stage));
    EXPECT_TRUE(PlotState::changed());
    EXPECT_EQ(stage->stageCanvas->width(), 720) << "three columns fit";

    // Ten lines a column: 25 lines fill columns 1 and 2 and half of column 3.
    const QImage band = TA::render(*stage);
    // The band lies at the bottom of the rendered picture, so its top is the picture's height less
    // the band's, plus 2 pixels to start just inside it.
    const int top = band.height() - Plot::current().bandHeight() + 2;
    // Columns are 180 pixels apart, and the samples start 4 pixels in: x is 4, 184 and 364 for the
    // three that hold text.
    for (int col = 0; col < 3; ++col)
        EXPECT_GT(darkPixels(band, QRect(180 * col + 4, top, 100, 20)), 30) << col;
    // 544 is 3 * 180 + 4, the start of a fourth column, which 25 lines never reach.
    EXPECT_EQ(darkPixels(band, QRect(544, top, 170, Plot::current().bandHeight() - 8)), 0);
    EXPECT_GT(darkPixels(band, QRect(184, top + 100, 100, 40)), 30) << "column 2 is full";
    EXPECT_EQ(darkPixels(band, QRect(364, top + 100, 100, 40)), 0) << "column 3 holds five lines";

    // "Clear", once confirmed, empties the area only.
    {
        ScriptedDialogs dialogs;
        dialogs.answers.push_back(1);
        w.PushButtonClear->click();
        EXPECT_EQ(dialogs.shown, QStringList{QStringLiteral("Clear the input list?")});
    }
    EXPECT_TRUE(w.listText->toPlainText().isEmpty());
    EXPECT_TRUE(Plot::current().listText.isEmpty()) << "the plot's list is what the area holds";
    EXPECT_EQ(Plot::current().listWritten, text) << "the band keeps what was written until the next write";

    // An empty list written on an empty plot leaves it unchanged.
    w.PushButtonWrite->click();
    // The first write made the plot count as changed, and no save comes between, so the state has
    // to fall back by itself once the list and the band are both empty again.
    EXPECT_FALSE(PlotState::changed());
    EXPECT_FALSE(TA::islist(*stage));
}

// Forty numbered lines fill the four columns of the smallest stage, as forty typed lines do:
// the return that ends the last numbered line asks for no fifth column.
TEST_F(InputListTest, FortyNumberedLinesFitTheSmallestStage) {
    InputListWindow &w = InputListWindow::instance(Document::open());
    QString typed;
    for (int i = 1; i <= 40; ++i)
        typed += QStringLiteral("%1.").arg(i) + (i < 40 ? QStringLiteral("\n") : QString());
    struct Case {
        const char *what;
        bool numbered;
    } cases[] = {{"typed", false}, {"numbered", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Back to the smallest size for each case, so a stage widened by one case cannot hide or
        // cause a failure in the next.
        stage->setStageSize(720, 576);
        if (c.numbered) {
            // Numbering over the text left by the typed case would ask first, and no scripted
            // answer is set up here.
            w.listText->clear();
            w.numberToBox->click();
            w.countToField->setText(QStringLiteral("40"));
            w.buttonGo->click();
            w.numberToBox->click();
            ASSERT_TRUE(w.listText->toPlainText().startsWith(QStringLiteral("1.\n2.")));
        } else {
            w.listText->setPlainText(typed);
        }
        w.PushButtonWrite->click();
        EXPECT_EQ(stage->stageCanvas->width(), 720);
        const QImage band = TA::render(*stage);
        const int top = band.height() - Plot::current().bandHeight() + 2;
        // The lower half of column four holds the lines from 36 on. They are bare numbers with
        // little ink, hence a lower threshold than for the lettered lines of the test above.
        EXPECT_GT(darkPixels(band, QRect(544, top + 100, 100, 40)), 10) << "the fourth column is full";
    }
}

TEST_F(InputListTest, CloseBoxHidesAndStoresUnlessQuitting) {
    InputListWindow &w = InputListWindow::instance(Document::open());
    // The window was opened directly and not through the menu, so the mark is set by hand.
    // Otherwise the check that closing clears it would prove nothing.
    MenuMarks::setChecked("windowInputList", true);
    w.listText->setPlainText(QStringLiteral("Kick\nSnare"));
    w.close();
    // The same object must still exist, because an ordinary close only hides the window.
    EXPECT_EQ(InputListWindow::existing(), &w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Plot::current().listText, QStringLiteral("Kick\nSnare"));
    EXPECT_FALSE(MenuMarks::checked("windowInputList"));
    EXPECT_TRUE(PlotState::changed()) << "the list stored is saved with the plot";

    // Typed text is the plot's at once: a window closed as the program quits takes none of it
    // away (the quit's own save question covers it).
    InputListWindow::instance(Document::open()).show();
    w.listText->setPlainText(QStringLiteral("typed, kept"));
    theApp().quitting = true;
    w.close();
    // Qt holds back a deferred deletion until control returns to the event loop, so it is forced
    // here. From this point w refers to a destroyed window and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(InputListWindow::existing(), nullptr);
    // Reset before another window is made, as the flag belongs to the application object and would
    // change how later closes behave.
    theApp().quitting = false;
    EXPECT_EQ(Plot::current().listText, QStringLiteral("typed, kept"));
    // The old window is gone, so this one is newly built and can have its text only from the plot.
    EXPECT_EQ(InputListWindow::instance(Document::open()).listText->toPlainText(),
              QStringLiteral("typed, kept"));
}

// Window > Input List shows and hides the editor of the style in use, with its check mark.
TEST_F(InputListTest, WindowMenuTogglesTheEditorOfTheStyle) {
    struct Case {
        bool subcolumns;
    };
    // The free-text style has to run first: the last check of its pass expects that no grid window
    // exists yet.
    for (const Case c : {Case{false}, Case{true}}) {
        Plot::current().listSubcolumns = c.subcolumns;
        ASSERT_TRUE(CommandDispatch::run(QStringLiteral("windowInputList")));
        // Looked up only after the command has run, which may be what creates the window. The
        // casts give both branches of the conditional one common type.
        QWidget *editor = c.subcolumns ? static_cast<QWidget *>(GridListWindow::existing())
                                       : static_cast<QWidget *>(InputListWindow::existing());
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_TRUE(MenuMarks::checked("windowInputList"));
        CommandDispatch::run(QStringLiteral("windowInputList"));
        EXPECT_FALSE(editor->isVisible());
        EXPECT_FALSE(MenuMarks::checked("windowInputList"));
        // The grid has just been hidden and still counts as open, so isOpen() tells whether the
        // window exists, not whether it can be seen.
        EXPECT_EQ(GridListWindow::isOpen(), c.subcolumns);
    }
}
