// The grid input-list window's form, its accessor, its opening and closing, and the keys and
// focus of its cells.
#include "inputlist/GridListWindow.h"

#include "app/Document.h"
#include "app/StageView.h"
#include "catalogue/Catalogue.h"
#include "inputlist/ListPageLayout.h"
#include "inputlist/StageKeys.h"
#include "insert/LoadInWindow.h"
#include "menus/FrontWindow.h"
#include "menus/MenuMarks.h"
#include "platform/ButtonAccessible.h"
#include "platform/CanvasControl.h"
#include "platform/CanvasWindow.h"
#include "platform/Controls.h"
#include "platform/Dispatch.h"
#include "platform/PaletteAccessible.h"
#include "platform/RadioTabStop.h"
#include "platform/Timer.h"
#include "platform/WindowPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {
using Controls::make;
QPointer<GridListWindow> g_grid;

// A canvas of the form: never takes the focus, draws nothing of its own but its backdrop.
CanvasControl *canvas(QWidget *container, const char *name, QRect r) {
    CanvasControl *c = make<CanvasControl>(container, name, r);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

// Cells as created: 8 rows of 3, row r at 53 + 16 r.
struct CellColumn {
    int left;
    int width;
};
constexpr CellColumn kFormColumns[] = {{12, 65}, {76, 47}, {122, 65}};
constexpr int kCellTop = 53;
constexpr int kRowHeight = 16;

// The column headers' face: Lucida Grande where it is installed, else the system's own
// sans-serif face (an unknown family would fall back to whatever face the system picks).
QFont headerFont() {
    if (QFontDatabase::hasFamily(QStringLiteral("Lucida Grande")))
        return QFont(QStringLiteral("Lucida Grande"));
    QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    f.setStyleHint(QFont::SansSerif);
    return f;
}
} // namespace

GridListWindow &GridListWindow::instance(Document &shown) {
    QWidget *stage = CanvasWindow::widgetOf(StageView::existing());
    if (!g_grid) {
        auto *w = new GridListWindow(shown, stage);
        g_grid = w;
        w->show();
        Dispatch::guardedVoid([w] { w->onOpened(); });
    } else {
        // Made while no stage (or another one) was open: it becomes this stage window's.
        WindowPlacement::followOwner(*g_grid, stage);
    }
    return *g_grid;
}

GridListWindow *GridListWindow::existing() {
    return g_grid.data();
}

bool GridListWindow::isOpen() {
    const GridListWindow *w = existing();
    return w && w->open_;
}

GridListWindow::GridListWindow(Document &shown, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      document(shown), plot(shown.plot) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("GridListWindow"));
    Layout();
    CreateControls();
    // In front, this window owns Edit: its commands act on the field with the focus, else on the
    // cell last edited, never on the stage's items.
    editor_ = std::make_unique<FrontWindow::EditorRegistration>(
        this, FrontWindow::Editor{[this]() -> QWidget * {
            if (countToField->hasFocus())
                return countToField;
            for (GridCell *cell : cells)
                if (cell->hasFocus())
                    return cell;
            GridCell *last = cellAt(lastCell_);
            return last && last->isVisibleTo(this) ? last : cells[0];
        }});
}

GridListWindow::~GridListWindow() = default;

GridCell *GridListWindow::cellAt(int index) const {
    return index >= 0 && index < kCells ? cells[std::size_t(index)] : nullptr;
}

int GridListWindow::pageShown() const {
    return ListPageLayout::numericValue(pageLabel->text());
}

void GridListWindow::Layout() {
    setWindowTitle(QStringLiteral("Input List"));
    PaletteAccessible::makeWindow(this);
    setFixedSize(kWidth, kHeight);
}

void GridListWindow::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    // Focus order: the cells, "Write to Stage", the column count, "Clear", the numbering row, then
    // the page arrows and the columns' alignment buttons.
    QWidget *order[] = {cells[0]};
    QWidget *prev = order[0];
    auto chain = [&prev](QWidget *next) {
        setTabOrder(prev, next);
        prev = next;
    };
    for (int i = 1; i < kCells; ++i)
        chain(cells[std::size_t(i)]);
    for (QWidget *w :
         std::initializer_list<QWidget *>{writeButton, columns1Button, columns2Button, columns3Button,
                                          clearButton, buttonGo, countToField, numberToBox, canlast, cannext})
        chain(w);
    for (int group = 0; group < 3; ++group)
        for (CanvasControl *selector : groupCanvases(group))
            chain(selector);
}

void GridListWindow::_CreateControls0() {
    numberingGroup = make<QGroupBox>(this, "numberingGroup", {5, 268, 188, 34});

    buttonGo = make<QPushButton>(numberingGroup, "buttonGo", {145, 275, 36, 20});
    buttonGo->setText(QStringLiteral("OK"));
    buttonGo->setEnabled(false);
    connect(buttonGo, &QPushButton::clicked, this,
            [this] { Dispatch::guardedVoid([this] { onNumberClicked(); }); });

    countToField = make<QLineEdit>(numberingGroup, "countToField", {107, 276, 29, 18});
    countToField->setEnabled(false);
    countToField->setMaxLength(2);
    countToField->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), countToField));
    countToField->setAlignment(Qt::AlignCenter);
    countToField->setAccessibleName(QStringLiteral("Last line number"));

    numberToBox = make<QCheckBox>(numberingGroup, "numberToBox", {11, 274, 92, 20});
    numberToBox->setText(QStringLiteral("Number to"));
    connect(numberToBox, &QCheckBox::toggled, this,
            [this] { Dispatch::guardedVoid([this] { onNumberToToggled(); }); });

    Canback = canvas(this, "Canback", {12, 30, 175, 16});
    Canback->setAccessibleName(QStringLiteral("Column widths"));
    Canback->setToolTip(QStringLiteral("Drag a column's edge to change its width"));
    Canback->MouseEnter = [this] { onColumnHeaderEntered(); };
    Canback->MouseExit = [this] { onColumnHeaderLeft(); };
    Canback->MouseDown = [this](int x, int y) { return onColumnHeaderPressed(x, y); };
    Canback->MouseUp = [this](int x, int y) { onColumnHeaderReleased(x, y); };

    QFont cellFont = font();
    cellFont.setPixelSize(11);
    for (int i = 0; i < kCells; ++i) {
        const CellColumn &c = kFormColumns[i % 3];
        auto *cell = new GridCell(i, this);
        cell->setObjectName(QStringLiteral("cellAt"));
        cell->setFont(cellFont);
        cell->setGeometry(c.left, kCellTop + kRowHeight * (i / 3), c.width, kRowHeight);
        // The line edit keeps 2 pixels of its own inside the border on either side; giving one
        // of them back lets a 45-pixel name column show a name such as "Bass DI" whole.
        cell->setTextMargins(-1, 0, -1, 0);
        QPalette pal = cell->palette();
        pal.setColor(QPalette::Base, Qt::white);
        pal.setColor(QPalette::Text, Qt::black);
        cell->setPalette(pal);
        if (i == 0)
            cell->setAttribute(Qt::WA_MacShowFocusRect, false);
        cell->KeyDown = [this](GridCell &g, QKeyEvent *k) { return onCellKeyPressed(g, k); };
        cell->GotFocus = [this](GridCell &g) { onCellFocused(g); };
        // Typed, pasted, cut, numbered or cleared: the cell's text is the plot's at once.
        connect(cell, &QLineEdit::textChanged, this, [this] {
            keepEdit();
            markCellsCutOnTheBand();
        });
        cells[std::size_t(i)] = cell;
    }

    writeButton = make<QPushButton>(this, "writeButton", {81, 315, 107, 20});
    writeButton->setText(QStringLiteral("Write to Stage"));
    writeButton->setDefault(true);
    connect(writeButton, &QPushButton::clicked, this,
            [this] { Dispatch::guardedVoid([this] { onWriteToStageClicked(); }); });
}

void GridListWindow::_CreateControls1() {
    // The headers lie over Canback: they draw, Canback takes the pointer over the whole strip.
    const char *headerNames[] = {"columnHeader1", "columnHeader2", "columnHeader3"};
    const QRect headerRects[] = {{12, 31, 65, 16}, {77, 31, 45, 16}, {122, 31, 65, 16}};
    CanvasControl **headers[] = {&columnHeader1, &columnHeader2, &columnHeader3};
    for (int k = 0; k < 3; ++k) {
        CanvasControl *h = canvas(this, headerNames[k], headerRects[k]);
        h->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QString digit = QString::number(k + 1);
        h->Paint = [h, digit](QPainter &g) {
            g.setPen(QPen(Qt::black, 0));
            g.drawRect(0, 0, h->width() - 1, h->height() - 1);
            QFont f = headerFont();
            f.setBold(true);
            f.setPixelSize(10);
            g.setFont(f);
            const int x = int(h->width() / 2.0);
            const int w = QFontMetrics(f).horizontalAdvance(digit);
            g.drawText(x - w / 2, 13, digit);
        };
        *headers[k] = h;
    }

    // The alignment selectors: three groups of left, centre and right.
    struct Sel {
        const char *name;
        int group;
        int which; // 0 left, 1 centre, 2 right
    };
    const Sel sels[] = {{"can2", 0, 1}, {"can3", 0, 2}, {"can1", 0, 0}, {"can4", 1, 0}, {"can5", 1, 1},
                        {"can6", 1, 2}, {"can7", 2, 0}, {"can8", 2, 1}, {"can9", 2, 2}};
    const int groupLefts[] = {22, 77, 132};
    const char *groupNames[] = {"columnGroup1", "columnGroup2", "columnGroup3"};
    QGroupBox **groups[] = {&columnGroup1, &columnGroup2, &columnGroup3};
    CanvasControl **selectors[3][3] = {{&can1, &can2, &can3}, {&can4, &can5, &can6}, {&can7, &can8, &can9}};
    const char *glyphs[] = {"aleft.png", "acenter.png", "aright.png"};
    int made = 0;
    for (int g = 0; g < 3; ++g) {
        *groups[g] = make<QGroupBox>(this, groupNames[g], {groupLefts[g], 189, 45, 15});
        for (; made < 9 && sels[made].group == g; ++made) {
            const Sel &s = sels[made];
            CanvasControl *c = canvas(*groups[g], s.name, {groupLefts[g] + 1 + 14 * s.which, 189, 15, 15});
            const QString glyph = QLatin1String(glyphs[s.which]);
            c->Paint = [glyph](QPainter &p) { Catalogue::picture(glyph).drawOn(p, 0, 0); };
            const int group = g;
            const int which = s.which;
            c->actAsButton([this, group, which] {
                showSelected(group, which);
                alignGroup(group, which + 1, true);
                keepEdit();
            });
            // The alignment chosen for the column is the one highlighted.
            ButtonAccessible::makeToggle(c, [c] { return !c->Backdrop().isNull(); });
            *selectors[g][s.which] = c;
        }
    }

    columnsGroup = make<QGroupBox>(this, "columnsGroup", {57, 213, 86, 48});
    const char *radioNames[] = {"columns1Button", "columns2Button", "columns3Button"};
    const int radioLefts[] = {66, 91, 117};
    QRadioButton **radios[] = {&columns1Button, &columns2Button, &columns3Button};
    for (int k = 0; k < 3; ++k) {
        QRadioButton *b = make<QRadioButton>(columnsGroup, radioNames[k], {radioLefts[k], 220, 18, 18});
        b->setAccessibleName(k == 0 ? QStringLiteral("1 column") : QStringLiteral("%1 columns").arg(k + 1));
        b->setToolTip(b->accessibleName());
        const int n = k + 1;
        connect(b, &QRadioButton::toggled, this, [this, n](bool on) {
            if (!on)
                return;
            Dispatch::guardedVoid([this, n] {
                if (n == 1)
                    onOneColumnChosen();
                else if (n == 2)
                    onTwoColumnsChosen();
                else
                    onThreeColumnsChosen();
            });
        });
        *radios[k] = b;
    }
    RadioTabStop::follow({columns1Button, columns2Button, columns3Button});
    columnsLabel = make<QLabel>(columnsGroup, "columnsLabel", {68, 241, 65, 15});
    columnsLabel->setText(QStringLiteral("Columns"));
    columnsGroup->setAccessibleName(columnsLabel->text());
    columnsLabel->setAlignment(Qt::AlignCenter);

    clearButton = make<QPushButton>(this, "clearButton", {12, 315, 60, 20});
    clearButton->setText(QStringLiteral("Clear"));
    connect(clearButton, &QPushButton::clicked, this,
            [this] { Dispatch::guardedVoid([this] { onClearCellsClicked(); }); });

    canlast = canvas(this, "canlast", {16, 217, 26, 35});
    canlast->setBackdrop(Catalogue::picture(QStringLiteral("last.png")));
    canlast->setAccessibleName(QStringLiteral("Previous page"));
    canlast->setToolTip(QStringLiteral("Previous page"));
    canlast->actAsButton([this] { onPreviousPageClicked(0, 0); });
    cannext = canvas(this, "cannext", {158, 217, 26, 35});
    cannext->setBackdrop(Catalogue::picture(QStringLiteral("next.png")));
    cannext->setAccessibleName(QStringLiteral("Next page"));
    cannext->setToolTip(QStringLiteral("Next page"));
    cannext->actAsButton([this] { onNextPageClicked(0, 0); });

    pageLabel = make<QLabel>(this, "pageLabel", {89, 4, 18, 18});
    pageLabel->setText(QStringLiteral("1"));
    pageLabel->setAlignment(Qt::AlignCenter);

    donetimer = new Timer(this, 10, [this] { onNumberingTimer(); });
    nameCells();
}

void GridListWindow::nameCells() {
    const QString &count = document.gridColumns;
    const int n = count == QLatin1String("1") ? 1 : count == QLatin1String("2") ? 2 : 3;
    const QString page = QStringLiteral("Page ") + pageLabel->text();
    for (int i = 0; i < kCells; ++i) {
        GridCell *cell = cells[std::size_t(i)];
        cell->setAccessibleName(n == 1 ? QStringLiteral("Row %1").arg(i + 1)
                                       : QStringLiteral("Row %1, column %2").arg(i / n + 1).arg(i % n + 1));
    }
    // The cells' description: the page, and what the band cuts.
    markCellsCutOnTheBand();
    pageLabel->setAccessibleName(page);
    static const char *const kAlignNames[] = {"align left", "align center", "align right"};
    for (int g = 0; g < 3; ++g) {
        const std::vector<int> governed = governedCells(g);
        const QString column = governed.empty() ? QStringLiteral("Unused column %1").arg(g + 1)
                                                : QStringLiteral("Column %1").arg(governed.front() % n + 1);
        const std::array<CanvasControl *, 3> cans = groupCanvases(g);
        for (int k = 0; k < 3; ++k) {
            cans[std::size_t(k)]->setAccessibleName(column + QStringLiteral(": ") +
                                                    QLatin1String(kAlignNames[k]));
            cans[std::size_t(k)]->setToolTip(cans[std::size_t(k)]->accessibleName());
        }
    }
}

// ---- Opening and closing ----

void GridListWindow::onOpened() {
    const ShowingPlot showing(*this);
    const QRect palette = LoadInWindow::instance(document).geometry();
    // Beside the palette, clear of it (its Write button) and of the stage's menu bar where the
    // screen leaves room.
    const QPoint beside(palette.left() - palette.width() + 20, 350);
    if (const QWidget *stage = CanvasWindow::widgetOf(StageView::existing()))
        WindowPlacement::placeClearOf(*this, beside, WindowPlacement::othersAround(*stage, *this));
    else
        WindowPlacement::placeOnScreen(*this, beside);
    open_ = true;
    if (!plot.listPageLayouts.value(0).isEmpty()) {
        First_page();
    } else {
        Do_button();
        Align_first(1, false);
        Align_second(1, false);
        Align_third(1, false);
    }
}

void GridListWindow::onClosed() {
    // Every edit is the plot's already: closing keeps the plot as it is.
    MenuMarks::setChecked("windowInputList", false);
    open_ = false;
}

void GridListWindow::closeEvent(QCloseEvent *e) {
    Dispatch::guardedVoid([this] { onClosed(); });
    e->accept();
    StageKeys::giveBack();
}

// ---- Cells: the arrow keys move between rows; the caret goes to the end ----

bool GridListWindow::onCellKeyPressed(GridCell &cell, QKeyEvent *key) {
    // Return in a cell is "Write to Stage", the window's default button.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !(key->modifiers() & ~Qt::KeypadModifier)) {
        writeButton->click();
        return true;
    }
    const int n = radioColumns();
    const int i = cell.Index;
    // The arrow is spent on the move: the cell left does not take it as a move of its caret.
    if (key->key() == Qt::Key_Down && i < 7 * n) {
        cellAt(i + n)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (key->key() == Qt::Key_Up && i >= n) {
        cellAt(i - n)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void GridListWindow::onCellFocused(GridCell &cell) {
    lastCell_ = cell.Index;
    // The caret goes to the end at once (a click then places it where it fell), before a screen
    // reader is told of the focus (see GridCell): a caret moved after the focus cuts the
    // reader's words short.
    cell.deselect();
    cell.setCursorPosition(int(cell.text().size()));
}

int GridListWindow::radioColumns() const {
    if (columns1Button->isChecked())
        return 1;
    if (columns2Button->isChecked())
        return 2;
    return 3;
}
