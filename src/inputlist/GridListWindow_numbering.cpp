// Grid column count, cell layout and numbering: the radio buttons, "Clear", "Number to",
// "OK" and the timer that numbers a page turned to.
#include "app/Document.h"
#include "inputlist/GridListWindow.h"
#include "inputlist/ListPageLayout.h"
#include "platform/CanvasControl.h"
#include "platform/Dialogs.h"
#include "plot/EditHistory.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Page numbers run from 1 up to this, as plot.page() takes them.
constexpr int kPages = 10;

// Shown and hidden by count, and the default header geometry Do_num gives.
struct CountLayout {
    const char *cnum;
    int columns;
    bool group1, group2, group3, header2, header3;
};
// A single column belongs to the middle selector, and two columns to the outer ones, so group2 is
// hidden for "2". The codes table in Do_num and the governed sub-columns of alignGroup follow the
// same pairing and must change together with this one.
constexpr CountLayout kLayouts[] = {{"3", 3, true, true, true, true, true},
                                    {"2", 2, true, false, true, true, false},
                                    {"1", 1, false, true, false, false, false}};

// Null for a count other than "1", "2" or "3"; callers then leave groups, headers and cells as
// they are.
const CountLayout *layoutFor(const QString &cnum) {
    for (const CountLayout &l : kLayouts)
        if (cnum == QLatin1String(l.cnum))
            return &l;
    return nullptr;
}
} // namespace

// ---- Choosing the count ----

void GridListWindow::chooseColumns(QRadioButton *button, int n) {
    if (button->isChecked()) {
        document.gridColumns = QString::number(n);
        // applyLayout raises calling after sizing the headers from a stored page. Those widths
        // must survive, so Do_num, which would put the defaults back, is passed over. A stored
        // single column still goes through Do_num, because applyLayout sets no widths for it.
        if (calling && n > 1) {
            calling = false;
            Do_columns();
            Num_lite();
        } else {
            calling = false;
            Do_num();
            // Numbering the new layout starts from empty cells: text typed in them is asked
            // for first. Cancel keeps the text and the count chosen, unnumbered.
            if (numberToBox->isChecked() &&
                (!shownCellsHoldText() ||
                 confirmDestroy(
                     QStringLiteral("Number the cells shown again?"),
                     QStringLiteral("The text typed in the cells shown is replaced by their numbers."),
                     QStringLiteral("Number")))) {
                // Number_em puts its number before the text already in a cell, so without the
                // clearing a numbered cell would read "1.1.". Clear reaches only the visible
                // cells, so Do_num has to settle the visibility first.
                Clear();
                Number_em();
            }
        }
    }
    // Every column goes back to left here; applyLayout therefore sets a stored page's own
    // alignments after Do_button has returned. The alignment calls also move the focus, hence the
    // return to the first cell below.
    default_align(n);
    cells[0]->setFocus(Qt::OtherFocusReason);
    keepEdit();
}

void GridListWindow::onOneColumnChosen() {
    chooseColumns(columns1Button, 1);
}
void GridListWindow::onTwoColumnsChosen() {
    chooseColumns(columns2Button, 2);
}
void GridListWindow::onThreeColumnsChosen() {
    chooseColumns(columns3Button, 3);
}

// ---- Cell layout ----

void GridListWindow::Do_num() {
    const CountLayout *l = layoutFor(document.gridColumns);
    if (l) {
        columnGroup1->setVisible(l->group1);
        columnGroup2->setVisible(l->group2);
        columnGroup3->setVisible(l->group3);
        columnHeader2->setVisible(l->header2);
        columnHeader3->setVisible(l->header3);
        if (l->columns == 3) {
            // The default widths add up to the 175 of the strip, and each header starts where the
            // one before ends: 12 + 65 = 77, 77 + 45 = 122.
            columnHeader1->setGeometry(12, columnHeader1->y(), 65, columnHeader1->height());
            columnHeader2->setGeometry(77, columnHeader2->y(), 45, columnHeader2->height());
            columnHeader3->setGeometry(122, columnHeader3->y(), 65, columnHeader3->height());
        } else if (l->columns == 2) {
            columnHeader1->resize(100, columnHeader1->height());
            columnHeader2->setGeometry(112, columnHeader2->y(), 75, columnHeader2->height());
        } else {
            columnHeader1->resize(175, columnHeader1->height());
        }
        // Each shown cell takes its column's alignment; cells beyond the layout hide.
        const int n = l->columns;
        // Indexed by count less one, then by column. With two columns, cell 5 is in column 5 % 2 =
        // 1 and takes col_three.
        const std::int32_t codes[3][3] = {
            {col_two, 0, 0}, {col_one, col_three, 0}, {col_one, col_two, col_three}};
        for (int i = 0; i < kCells; ++i) {
            GridCell *cell = cells[std::size_t(i)];
            if (i < 8 * n) {
                // Cells 0 to 7 belong to every layout and are not hidden here or in Num_lite, so a
                // single column has none to bring back.
                if (n > 1)
                    cell->setVisible(true);
                cell->setAlignmentCode(codes[n - 1][i % n]);
            } else {
                cell->setVisible(false);
            }
        }
    }
    // Comes last because the cells are placed from the header widths set above.
    Do_columns();
}

// Sets what is visible but leaves alignments alone and, for two or three columns, the header
// widths too, so a stored page keeps its divider positions.
void GridListWindow::Num_lite() {
    const CountLayout *l = layoutFor(document.gridColumns);
    if (!l)
        return;
    columnGroup1->setVisible(l->group1);
    columnGroup2->setVisible(l->group2);
    columnGroup3->setVisible(l->group3);
    if (l->columns == 1)
        columnHeader1->resize(175, columnHeader1->height());
    columnHeader2->setVisible(l->header2);
    columnHeader3->setVisible(l->header3);
    for (int i = 0; i < kCells; ++i)
        if (l->columns > 1 || i >= 8)
            cells[std::size_t(i)]->setVisible(i < 8 * l->columns);
}

// ---- Clearing and numbering ----

void GridListWindow::Clear() {
    // isVisibleTo asks about the cell relative to this window, so it also works while the window
    // itself is not on screen. Cells outside the layout keep their text.
    for (GridCell *cell : cells)
        if (cell->isVisibleTo(this))
            cell->clear();
}

void GridListWindow::onClearCellsClicked() {
    if (shownCellsHoldText() &&
        !confirmDestroy(QStringLiteral("Clear the cells of this page?"),
                        QStringLiteral("The text typed in the cells shown is removed."),
                        QStringLiteral("Clear")))
        return;
    Clear();
}

// Any non-empty text counts, including a number put there by Number_em.
bool GridListWindow::shownCellsHoldText() const {
    for (const GridCell *cell : cells)
        if (cell->isVisibleTo(this) && !cell->text().isEmpty())
            return true;
    return false;
}

bool GridListWindow::storedCellsHoldText() const {
    for (int n = 1; n <= kPages; ++n)
        if (const QStringList *list = plot.page(n))
            for (const QString &text : *list)
                if (!text.isEmpty())
                    return true;
    return false;
}

// The keys come back to the cell that had them.
bool GridListWindow::confirmDestroy(const QString &question, const QString &detail, const QString &action) {
    // Read before the dialog opens and takes the focus; the first cell stands in when no widget
    // here had it.
    QWidget *had = focusWidget();
    return Dialogs::confirmLoss(*this, had ? had : cellAt(0), question, detail, action);
}

// Ticking the box numbers nothing by itself, and unticking it leaves existing numbers in place.
void GridListWindow::onNumberToToggled() {
    const bool on = numberToBox->isChecked();
    countToField->setEnabled(on);
    buttonGo->setEnabled(on);
    if (on)
        countToField->setFocus();
}

// Numbering starts afresh on page 1 and drops the cells stored for every page: asked first
// whenever there is typed text to lose.
void GridListWindow::onNumberClicked() {
    if ((storedCellsHoldText() || shownCellsHoldText()) &&
        !confirmDestroy(
            QStringLiteral("Number the input list from page 1?"),
            QStringLiteral("The cells stored for all ten pages are cleared; the cells shown become "
                           "page 1 and are numbered."),
            QStringLiteral("Number")))
        return;
    // Only the stored lists are emptied. The cells on screen keep their text, which gets its
    // numbers as page 1.
    for (int n = 1; n <= kPages; ++n)
        if (QStringList *list = plot.page(n))
            list->clear();
    document.history.noteEdit();
    pageLabel->setText(QStringLiteral("1"));
    nameCells();
    // The empty first entry makes done.size() - 1 the count of pages numbered: 0 here, 1 once "1"
    // is appended, so the timer does not number page 1 a second time.
    done = QStringList{QString()};
    Number_em();
    done.append(QStringLiteral("1"));
    keepEdit(); // the pages cleared and page 1 numbered
}

// Numbers the first cell of each row, eight to a page: page 2 starts at 8 * 2 - 7 = 9. With a last
// number of 12, its first four rows get 9 to 12 and the first cells of the other four are emptied,
// typed text included.
void GridListWindow::Number_em() {
    const int last = ListPageLayout::numericValue(countToField->text().trimmed());
    const int c = radioColumns();
    int number = 8 * pageShown() - 7;
    for (int r = 0; r < 8; ++r) {
        GridCell *cell = cells[std::size_t(r * c)];
        if (number <= last) {
            cell->setText(QString::number(number) + QLatin1Char('.') + cell->text());
            ++number;
        } else {
            cell->clear();
        }
    }
}

void GridListWindow::onNumberingTimer() {
    // With page 1 done, turning to page 2 gives 1 < 2 and numbers it; going back to page 1 gives 2
    // < 1, so its cells are not given a second number.
    if (done.size() - 1 < pageShown()) {
        Number_em();
        done.append(pageLabel->text());
    }
}
