// Grid columns: the three alignment selectors (left, centre, right) and the sub-columns
// each governs for the page's column count.
#include "app/Document.h"
#include "catalogue/Catalogue.h"
#include "inputlist/GridListWindow.h"
#include "platform/ButtonAccessible.h"
#include "platform/CanvasControl.h"

namespace {
// The columns count from the layout's count text; 0 for any other text.
int columnCount(const QString &cnum) {
    if (cnum == QLatin1String("1"))
        return 1;
    if (cnum == QLatin1String("2"))
        return 2;
    if (cnum == QLatin1String("3"))
        return 3;
    return 0;
}

// Which sub-column (0-based) each selector governs, by count: -1 for none.
constexpr int kGoverns[4][3] = {{-1, -1, -1}, {-1, 0, -1}, {0, -1, 1}, {0, 1, 2}};
// The cell each selector gives the focus to, by count ("1", "2", else).
constexpr int kFocusCell[3][3] = {{0, 0, 2}, {0, 1, 1}, {0, 1, 2}};
} // namespace

std::array<CanvasControl *, 3> GridListWindow::groupCanvases(int group) const {
    switch (group) {
    case 0:
        return {can1, can2, can3};
    case 1:
        return {can4, can5, can6};
    default:
        return {can7, can8, can9};
    }
}

std::vector<int> GridListWindow::governedCells(int group) const {
    const int n = columnCount(document.gridColumns);
    const int column = kGoverns[n][group];
    std::vector<int> out;
    if (column < 0)
        return out;
    for (int r = 0; r < 8; ++r)
        out.push_back(r * n + column);
    return out;
}

// One canvas of a group shows selected (the grey backdrop); the other two none.
void GridListWindow::showSelected(int group, int which) {
    const Picture grey = Catalogue::picture(QStringLiteral("grey.png"));
    const std::array<CanvasControl *, 3> cans = groupCanvases(group);
    for (int k = 0; k < 3; ++k)
        cans[std::size_t(k)]->setBackdrop(k == which ? grey : Picture());
    for (CanvasControl *c : cans)
        ButtonAccessible::refresh(c);
}

void GridListWindow::alignGroup(int group, std::int32_t code, bool shown) {
    const QString &cnum = document.gridColumns;
    const int row = cnum == QLatin1String("1") ? 0 : cnum == QLatin1String("2") ? 1 : 2;
    cells[std::size_t(kFocusCell[row][group])]->setFocus(Qt::OtherFocusReason);
    for (int i : governedCells(group))
        cells[std::size_t(i)]->setAlignmentCode(code);
    std::int32_t *property[] = {&col_one, &col_two, &col_three};
    *property[group] = code;
    if (!shown)
        showSelected(group, code == 2 ? 1 : code == 3 ? 2 : 0);
}

void GridListWindow::Align_first(std::int32_t code, bool shown) {
    alignGroup(0, code, shown);
}
void GridListWindow::Align_second(std::int32_t code, bool shown) {
    alignGroup(1, code, shown);
}
void GridListWindow::Align_third(std::int32_t code, bool shown) {
    alignGroup(2, code, shown);
}

// A newly chosen count starts every column it shows left-aligned.
void GridListWindow::default_align(std::int32_t columns) {
    showSelected(0, 0);
    Align_first(1, false);
    if (columns == 3 || columns == 2) {
        // With two columns the right-hand column is the third selector's: it is reset too,
        // so that the selector never shows left over right-aligned cells.
        Align_second(1, false);
        Align_third(1, false);
    }
}
