// Every input-list action that destroys typed text asks first, with the safe button as the
// default; Cancel keeps the text, the destructive answer goes ahead.
#include "InputListFixture.h"
#include "app/Document.h"
#include "document/PlotState.h"

#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <functional>

namespace {
// Scripted answers that also note the buttons offered (the first is the default).
class RecordingDialogs : public ScriptedDialogs {
  public:
    // One entry is added per question, so the size of the list tells how many boxes an action
    // brought up and entry 0 holds the buttons of the first.
    QList<QStringList> buttons;
    QList<int> cancelIndexes;
    int question(QWidget *parent, const QString &text, const QString &informative, const QStringList &offered,
                 int cancelIndex) override {
        buttons << offered;
        cancelIndexes << cancelIndex;
        // Noting comes first and the base class still picks the answer, so recording never alters
        // what the scripted user replies.
        return ScriptedDialogs::question(parent, text, informative, offered, cancelIndex);
    }
};

// One row per action, run by both tests below with the opposite answer. The two checks need not be
// exact opposites: each spells out the full state expected after its own answer, so a half-done
// action passes neither.
struct Destroyer {
    const char *name;
    std::function<void()> arrange; // puts text in place
    std::function<void()> act;     // the user's click
    std::function<bool()> textKept;
    std::function<bool()> textGone;
};
} // namespace

class AskBeforeDestroyingTest : public InputListTest {
  protected:
    // The lambdas look their window up again at each call instead of holding a reference from the
    // time the table was built. Only the rows that call the fixture's openGrid() capture this.
    std::vector<Destroyer> destroyers() {
        return {
            {"free-text Number to, OK",
             [] {
                 InputListWindow &w = InputListWindow::instance(Document::open());
                 w.listText->setPlainText(QStringLiteral("Vocals"));
                 w.numberToBox->setChecked(true);
                 w.countToField->setText(QStringLiteral("3"));
             },
             [] { InputListWindow::instance(Document::open()).buttonGo->click(); },
             [] {
                 return InputListWindow::instance(Document::open()).listText->toPlainText() ==
                        QLatin1String("Vocals");
             },
             [] {
                 // The typed text is replaced, not numbered in place: a count of 3 gives three
                 // bare numbers, each ended by a return.
                 return InputListWindow::instance(Document::open()).listText->toPlainText() ==
                        QLatin1String("1.\n2.\n3.\n");
             }},
            {"free-text Clear",
             [] {
                 InputListWindow::instance(Document::open()).listText->setPlainText(QStringLiteral("Vocals"));
             },
             [] { InputListWindow::instance(Document::open()).PushButtonClear->click(); },
             [] {
                 return InputListWindow::instance(Document::open()).listText->toPlainText() ==
                        QLatin1String("Vocals");
             },
             [] { return InputListWindow::instance(Document::open()).listText->toPlainText().isEmpty(); }},
            {"grid Number to, OK",
             [this] {
                 GridListWindow &g = openGrid();
                 // Page 2 is not the page on show, since cell 0 holds Kick while this page's first
                 // entry is Gtr. The row thus covers text that numbering would destroy out of the
                 // user's sight.
                 QStringList page2(24);
                 page2[0] = QStringLiteral("Gtr");
                 *theApp().document.plot.page(2) = page2;
                 g.cellAt(0)->setText(QStringLiteral("Kick"));
                 g.numberToBox->setChecked(true);
                 g.countToField->setText(QStringLiteral("5"));
                 // Must come after the typing, so that the unchanged state checked after Cancel
                 // can only be spoilt by the click itself.
                 PlotState::markSaved(); // the list as typed is the saved one
             },
             [] { GridListWindow::instance(Document::open()).buttonGo->click(); },
             [] {
                 return theApp().document.plot.page(2)->value(0) == QLatin1String("Gtr") &&
                        GridListWindow::instance(Document::open()).cellAt(0)->text() ==
                            QLatin1String("Kick") &&
                        !PlotState::changed();
             },
             [] {
                 // Here the loss is page 2, which ends up empty. The page on show keeps its name
                 // and gets the number put in front, so Kick becomes 1.Kick.
                 return theApp().document.plot.page(2)->isEmpty() &&
                        GridListWindow::instance(Document::open()).cellAt(0)->text() ==
                            QLatin1String("1.Kick");
             }},
            {"grid column count with Number to ticked",
             [this] {
                 GridListWindow &g = openGrid();
                 // Starting from three columns makes the later click on one column a real change
                 // of layout.
                 g.columns3Button->click();
                 g.numberToBox->setChecked(true);
                 g.countToField->setText(QStringLiteral("5"));
                 g.cellAt(0)->setText(QStringLiteral("Kick"));
             },
             [] { GridListWindow::instance(Document::open()).columns1Button->click(); },
             [] {
                 // Cancel holds back only the renumbering: the name stays, yet the plot still goes
                 // to one column. The question is about the text, not about the column count.
                 return GridListWindow::instance(Document::open()).cellAt(0)->text() ==
                            QLatin1String("Kick") &&
                        Document::open().gridColumns == QLatin1String("1");
             },
             [] {
                 // Unlike OK in the grid, which gives 1.Kick, a confirmed change of columns leaves
                 // the bare number and drops the name.
                 return GridListWindow::instance(Document::open()).cellAt(0)->text() == QLatin1String("1.");
             }},
            {"grid Clear", [this] { openGrid().cellAt(1)->setText(QStringLiteral("Snare")); },
             [] { GridListWindow::instance(Document::open()).clearButton->click(); },
             [] {
                 return GridListWindow::instance(Document::open()).cellAt(1)->text() ==
                        QLatin1String("Snare");
             },
             [] { return GridListWindow::instance(Document::open()).cellAt(1)->text().isEmpty(); }},
        };
    }
};

TEST_F(AskBeforeDestroyingTest, CancelKeepsTheTextAndIsTheDefault) {
    for (const Destroyer &d : destroyers()) {
        d.arrange();
        // Built after arrange(), so the clicks that set the row up are not recorded as questions
        // of the action under test.
        RecordingDialogs dialogs; // no answer queued: the box is closed, which is Cancel
        d.act();
        // An ASSERT, because the lines below index entry 0, which would be out of range had
        // nothing been asked.
        ASSERT_EQ(dialogs.buttons.size(), 1) << d.name << ": asked once";
        EXPECT_EQ(dialogs.buttons[0].value(0), QStringLiteral("Cancel")) << d.name << ": the default is safe";
        EXPECT_EQ(dialogs.cancelIndexes[0], 0) << d.name;
        EXPECT_TRUE(d.textKept()) << d.name;
    }
}

TEST_F(AskBeforeDestroyingTest, TheDestructiveAnswerGoesAhead) {
    for (const Destroyer &d : destroyers()) {
        d.arrange();
        RecordingDialogs dialogs;
        // Answers are button positions: Cancel is 0, so 1 is the destructive button, the only
        // other one offered.
        dialogs.answers.push_back(1);
        d.act();
        ASSERT_EQ(dialogs.buttons.size(), 1) << d.name;
        EXPECT_EQ(dialogs.buttons[0].size(), 2) << d.name;
        EXPECT_TRUE(d.textGone()) << d.name;
    }
}

// With nothing typed there is nothing to lose, and nothing is asked.
TEST_F(AskBeforeDestroyingTest, NothingToLoseAsksNothing) {
    GridListWindow &g = openGrid();
    RecordingDialogs dialogs;
    g.clearButton->click();
    g.numberToBox->setChecked(true);
    g.countToField->setText(QStringLiteral("2"));
    g.buttonGo->click();
    EXPECT_TRUE(dialogs.buttons.isEmpty());
    // With a count of 2 the second number lands in cell 3, three cells after the first, because
    // numbers go down the rows and not from one cell to the next.
    EXPECT_EQ(g.cellAt(3)->text(), QStringLiteral("2."));
}
