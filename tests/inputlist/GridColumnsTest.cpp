// The grid window's column count, divider drag, alignment and numbering.
#include "InputListFixture.h"
#include "app/Document.h"
#include "document/PlotState.h"

#include "platform/CanvasControl.h"
#include "platform/Dialogs.h"
#include "platform/Timer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Counts the cells the layout leaves switched on. isVisibleTo(&g) asks whether a cell would show
// if the grid window did, so the count holds even when the window itself is not on screen.
int visibleCells(const GridListWindow &g) {
    int n = 0;
    for (int i = 0; i < GridListWindow::kCells; ++i)
        n += g.cellAt(i)->isVisibleTo(&g) ? 1 : 0;
    return n;
}
} // namespace

TEST_F(InputListTest, ColumnCountLaysThePageOut) {
    GridListWindow &g = openGrid();
    struct Case {
        QRadioButton *button;
        const char *cnum;
        int cells;
        bool group1, group2, group3, header2, header3;
        int w1, w2;
    };
    // The rows depend on their order, since a hidden header keeps the width it last had: one
    // column after two leaves header 2 at 75, one column after three leaves it at 45. A single
    // column is aligned by group 2, two columns by groups 1 and 3.
    const Case cases[] = {{g.columns2Button, "2", 16, true, false, true, true, false, 100, 75},
                          {g.columns1Button, "1", 8, false, true, false, false, false, 175, 75},
                          {g.columns3Button, "3", 24, true, true, true, true, true, 65, 45},
                          {g.columns1Button, "1", 8, false, true, false, false, false, 175, 45},
                          {g.columns2Button, "2", 16, true, false, true, true, false, 100, 75}};
    for (const Case &c : cases) {
        c.button->click();
        EXPECT_EQ(Document::open().gridColumns, QString::fromLatin1(c.cnum));
        EXPECT_EQ(visibleCells(g), c.cells) << c.cnum;
        EXPECT_EQ(g.columnGroup1->isVisibleTo(&g), c.group1) << c.cnum;
        EXPECT_EQ(g.columnGroup2->isVisibleTo(&g), c.group2) << c.cnum;
        EXPECT_EQ(g.columnGroup3->isVisibleTo(&g), c.group3) << c.cnum;
        EXPECT_EQ(g.columnHeader2->isVisibleTo(&g), c.header2) << c.cnum;
        EXPECT_EQ(g.columnHeader3->isVisibleTo(&g), c.header3) << c.cnum;
        EXPECT_EQ(g.columnHeader1->width(), c.w1) << c.cnum;
        EXPECT_EQ(g.columnHeader2->width(), c.w2) << c.cnum;
        // Every cell shown lies under its header, rows abutting.
        const int n = c.cells / 8;
        // The count always makes 8 rows, so i / n is the row and i % n the column: cell 23 of
        // three columns is in row 7, column 2, at y 53 + 16 * 7 = 165.
        for (int i = 0; i < c.cells; ++i) {
            const QRect r = g.cellAt(i)->geometry();
            EXPECT_EQ(r.y(), 53 + 16 * (i / n)) << c.cnum << " cell " << i;
            const int col = i % n;
            const CanvasControl *h = col == 0   ? g.columnHeader1
                                     : col == 1 ? g.columnHeader2
                                                : g.columnHeader3;
            EXPECT_EQ(r.width(), h->width()) << c.cnum << " cell " << i;
        }
    }
}

TEST_F(InputListTest, ChangingCountKeepsTextsUnlessNumbering) {
    GridListWindow &g = openGrid();
    for (int i = 0; i < 24; ++i)
        g.cellAt(i)->setText(QString::number(i));
    // Texts stay with their cell index, not with a row and column: cell 3 starts the second row of
    // three columns but is the fourth row of one.
    g.columns1Button->click();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(g.cellAt(i)->text(), QString::number(i));
    {
        ScriptedDialogs dialogs;
        // The answer has to be queued before the click, which asks its question at once; 1
        // confirms.
        dialogs.answers.push_back(1);
        g.clearButton->click(); // Clear, once confirmed: the shown cells only
        EXPECT_EQ(dialogs.shown.size(), 1);
    }
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(g.cellAt(i)->text().isEmpty(), i < 8) << i;
}

// Divider drags with three columns at 65, 45, 65 and two at 100, 75.
TEST_F(InputListTest, DividerDragsAreBounded) {
    GridListWindow &g = openGrid();
    struct Case {
        QRadioButton *count;
        int press, release;
        int w1, w2, w3;
        int left2, left3;
        int cell2Left; // left of the row's third (or second) cell
    };
    // A drag shifts width between the two columns beside the divider, by release minus press. 63
    // to 40 is -23: column 1 goes from 65 to 42, column 2 from 45 to 68. 65 to 0 would leave
    // column 1 nothing, so it stops at 20 and column 2 takes 90. Lefts count from the window and
    // the strip starts at 12, so left2 is 12 + 42 = 54. In the two-column rows header 3 is hidden
    // but still 65 wide at 122.
    const Case cases[] = {
        {g.columns3Button, 63, 40, 42, 68, 65, 54, 122, 122},
        {g.columns3Button, 65, 0, 20, 90, 65, 32, 122, 122},
        {g.columns3Button, 65, 170, 90, 20, 65, 102, 122, 122}, // stops where column 2 keeps 20
        {g.columns3Button, 68, 88, 85, 25, 65, 97, 122, 122},
        {g.columns3Button, 112, 160, 65, 90, 20, 77, 167, 167},
        {g.columns3Button, 108, 150, 65, 87, 23, 77, 164, 164},
        {g.columns3Button, 110, 60, 65, 20, 90, 77, 97, 97},
        {g.columns3Button, 70, 90, 65, 45, 65, 77, 122, 122}, // 70 catches nothing
        {g.columns2Button, 10, 30, 120, 55, 65, 132, 122, 132},
        {g.columns2Button, 100, 174, 155, 20, 65, 167, 122, 167},
    };
    for (const Case &c : cases) {
        // A fresh default layout for the count.
        g.columns1Button->click();
        // Coming from one column, this click is a change of count and puts the default widths
        // back; otherwise a row could start from the drag before it.
        c.count->click();
        // True says only that the header takes drags with this count, not that a divider was
        // caught: a press at 70 returns it too, and the release then changes nothing.
        EXPECT_TRUE(g.onColumnHeaderPressed(c.press, 5));
        g.onColumnHeaderReleased(c.release, 5);
        const QString what = QStringLiteral("%1 -> %2").arg(c.press).arg(c.release);
        EXPECT_EQ(g.columnHeader1->width(), c.w1) << what.toStdString();
        EXPECT_EQ(g.columnHeader2->width(), c.w2) << what.toStdString();
        EXPECT_EQ(g.columnHeader3->width(), c.w3) << what.toStdString();
        EXPECT_EQ(g.columnHeader2->x(), c.left2) << what.toStdString();
        EXPECT_EQ(g.columnHeader3->x(), c.left3) << what.toStdString();
        // The rightmost cell of row 0, whose x has to match the last header shown.
        const int lastCell = c.count == g.columns3Button ? 2 : 1;
        EXPECT_EQ(g.cellAt(lastCell)->x(), c.cell2Left) << what.toStdString();
    }
    g.columns1Button->click();
    EXPECT_FALSE(g.onColumnHeaderPressed(50, 5)) << "one column takes no drag";
}

// However far a divider is dragged, even past either end of the strip, the columns abut, add up
// to the 175-pixel strip and keep at least 20 pixels each: the last cell of a row ends with it.
TEST_F(InputListTest, ColumnWidthsAlwaysAddUpToTheStrip) {
    GridListWindow &g = openGrid();
    for (QRadioButton *count : {g.columns3Button, g.columns2Button}) {
        const int n = count == g.columns3Button ? 3 : 2;
        g.columns1Button->click();
        count->click();
        // Drags in a row, each from where the last one left its divider.
        for (auto [divider, release] :
             {std::pair{1, 400}, {1, -300}, {2, 900}, {1, 170}, {2, -50}, {1, 174}, {2, 120}, {1, 0}}) {
            if (n == 2 && divider == 2)
                continue;
            // Presses exactly on the divider, whose place in the strip is the sum of the widths to
            // its left. Three columns start at 65, 45, 65; a release at 400 gives 90, 20, 65, and
            // the next, from 90 to -300, gives 20, 90, 65.
            const int at =
                divider == 1 ? g.columnHeader1->width() : g.columnHeader1->width() + g.columnHeader2->width();
            EXPECT_TRUE(g.onColumnHeaderPressed(at, 5));
            g.onColumnHeaderReleased(release, 5);
            const std::string what = std::to_string(n) + " columns, divider " + std::to_string(divider) +
                                     " to " + std::to_string(release);
            const int w1 = g.columnHeader1->width(), w2 = g.columnHeader2->width(),
                      w3 = g.columnHeader3->width();
            EXPECT_EQ(w1 + w2 + (n == 3 ? w3 : 0), 175) << what;
            // With two columns the hidden third is left out: the 20 in its place cannot make the
            // check fail.
            EXPECT_GE(std::min({w1, w2, n == 3 ? w3 : 20}), 20) << what;
            EXPECT_EQ(g.columnHeader2->x(), 12 + w1) << what;
            if (n == 3) {
                EXPECT_EQ(g.columnHeader3->x(), 12 + w1 + w2) << what;
            }
            for (int r = 0; r < 8; ++r) {
                // 187 is the strip's left edge, 12, plus its 175 pixels. Looking at all eight rows
                // proves that the cells followed the headers.
                const QRect last = g.cellAt(r * n + n - 1)->geometry();
                EXPECT_EQ(last.x() + last.width(), 187) << what << " row " << r;
            }
        }
    }
}

TEST_F(InputListTest, AlignmentSelectorsGovernTheirColumns) {
    GridListWindow &g = openGrid();
    // can6 sets code 3, right, for the middle column: cells 1, 4, 7 and so on.
    g.can6->MouseUp(0, 0);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(g.cellAt(i)->alignmentCode(), i % 3 == 1 ? 3 : 1) << i;
    EXPECT_EQ(g.col_two, 3);
    // Within the group only the chosen button has a backdrop, so it marks the current alignment.
    EXPECT_FALSE(g.can6->Backdrop().isNull());
    EXPECT_TRUE(g.can4->Backdrop().isNull());
    EXPECT_TRUE(g.can5->Backdrop().isNull());

    g.columns2Button->click();
    // The right one of two columns answers to group 3, so the code lands in col_three although it
    // governs cells 1, 3, 5 and so on.
    g.can9->MouseUp(0, 0);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(g.cellAt(i)->alignmentCode(), i % 2 == 1 ? 3 : 1) << i;
    EXPECT_EQ(g.col_three, 3);
    // The code has to reach Qt's own alignment as well, not just the number the cell reports.
    EXPECT_EQ(g.cellAt(1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    g.columns1Button->click();
    g.can5->MouseUp(0, 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(g.cellAt(i)->alignmentCode(), 2) << i;
    EXPECT_EQ(g.col_two, 2);
}

TEST_F(InputListTest, NumberToPutsNumbersInFrontOfRows) {
    GridListWindow &g = openGrid();
    g.numberToBox->click();
    EXPECT_TRUE(g.countToField->isEnabled());
    EXPECT_TRUE(g.buttonGo->isEnabled());
    for (int i = 0; i < 24; ++i)
        g.cellAt(i)->setText(QStringLiteral("x"));
    g.countToField->setText(QStringLiteral("5"));
    {
        ScriptedDialogs dialogs;
        dialogs.answers.push_back(1);
        g.buttonGo->click();
        EXPECT_EQ(dialogs.shown.size(), 1) << "typed cells are numbered only when the user says so";
    }
    for (int i = 0; i < 24; ++i) {
        QString expected = QStringLiteral("x");
        // Only column 1 changes. Rows 0 to 4 get their number in front, so cell 12 reads "5.x";
        // rows 5 to 7 lie past the count and lose their text in column 1, while columns 2 and 3
        // keep theirs.
        if (i % 3 == 0)
            expected = i / 3 < 5 ? QStringLiteral("%1.x").arg(i / 3 + 1) : QString();
        EXPECT_EQ(g.cellAt(i)->text(), expected) << i;
    }
    EXPECT_TRUE(PlotState::changed());
    EXPECT_EQ(g.done.size(), 2);

    g.numberToBox->click();
    EXPECT_FALSE(g.countToField->isEnabled());
    EXPECT_EQ(g.countToField->text(), QStringLiteral("5"));
}

// While "Number to" is ticked, a page turned to beyond those numbered is numbered once.
TEST_F(InputListTest, TurningPagesNumbersNewPagesOnce) {
    GridListWindow &g = openGrid();
    g.columns1Button->click();
    g.numberToBox->click();
    g.countToField->setText(QStringLiteral("10"));
    // The cells are still empty, so no answer is scripted. The eight rows take 1 to 8, which
    // leaves 9 and 10 for page 2.
    g.buttonGo->click();
    EXPECT_EQ(g.cellAt(7)->text(), QStringLiteral("8."));
    g.onNextPageClicked(0, 0);
    // Turning the page only starts the timer. The test calls the handler itself instead of
    // waiting, so that call has to follow each turn.
    EXPECT_EQ(g.donetimer->Mode(), 1);
    g.onNumberingTimer(); // the one shot, after the page has turned
    EXPECT_EQ(g.cellAt(0)->text(), QStringLiteral("9."));
    EXPECT_EQ(g.cellAt(1)->text(), QStringLiteral("10."));
    EXPECT_EQ(g.cellAt(2)->text(), QString());
    // Back and forth once more, with the timer handled each time. Numbering again would put a
    // second number in front of the first, as it does with typed text.
    g.onPreviousPageClicked(0, 0);
    g.onNumberingTimer();
    g.onNextPageClicked(0, 0);
    g.onNumberingTimer();
    EXPECT_EQ(g.cellAt(0)->text(), QStringLiteral("9.")) << "page 2 is not numbered twice";
}
