#pragma once
// The grid input-list window: one page of the paged input list at a time, in 24 cells
// (8 rows of one to three sub-columns), with the page arrows, the column count, the column
// widths (dividers between the headers), the alignment of each sub-column, numbering,
// "Clear" and "Write to Stage", which draws the page into its column of the stage's band.
//
// GridListWindow.cpp: form, accessor, opening and closing, cell keys and focus;
// GridListWindow_pages.cpp: storing, loading and turning pages;
// GridListWindow_columns.cpp: column count button, header drawing, divider drag, cell placement;
// GridListWindow_align.cpp: the alignment selectors;
// GridListWindow_numbering.cpp: column-count choice, cell layout, numbering and clearing;
// GridListWindow_write.cpp: writing the page onto the stage.
#include "app/Document.h"
#include "inputlist/GridCell.h"
#include "platform/Picture.h"
#include "plot/Plot.h"

#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

namespace FrontWindow {
class EditorRegistration;
}

class CanvasControl;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Timer;

class GridListWindow : public QWidget {
    Q_OBJECT
  public:
    // The window: the one that exists (shown or hidden), else a new one over `shown`, built and
    // shown.
    static GridListWindow &instance(Document &shown);
    // The window when one exists (never builds one).
    static GridListWindow *existing();
    // Whether the window is open: opened, and not closed since.
    static bool isOpen();

    static constexpr int kWidth = 199;
    static constexpr int kHeight = 354;
    static constexpr int kCells = 24;

    ~GridListWindow() override;

    // The document whose pages the window shows and edits, and its plot.
    Document &document;
    Plot &plot;

    // ---- Controls (created in this order) ----
    QGroupBox *numberingGroup = nullptr; // the numbering group
    QPushButton *buttonGo = nullptr;     // "OK"
    QLineEdit *countToField = nullptr;   // the number to count to
    QCheckBox *numberToBox = nullptr;    // "Number to"
    CanvasControl *Canback = nullptr;
    std::array<GridCell *, kCells> cells{};
    QPushButton *writeButton = nullptr; // "Write to Stage"
    CanvasControl *columnHeader1 = nullptr, *columnHeader2 = nullptr, *columnHeader3 = nullptr;
    QGroupBox *columnGroup1 = nullptr;
    CanvasControl *can2 = nullptr, *can3 = nullptr, *can1 = nullptr;
    QGroupBox *columnGroup2 = nullptr;
    CanvasControl *can4 = nullptr, *can5 = nullptr, *can6 = nullptr;
    QGroupBox *columnGroup3 = nullptr;
    CanvasControl *can7 = nullptr, *can8 = nullptr, *can9 = nullptr;
    QGroupBox *columnsGroup = nullptr;
    QRadioButton *columns1Button = nullptr, *columns2Button = nullptr, *columns3Button = nullptr;
    QLabel *columnsLabel = nullptr;     // "Columns"
    QPushButton *clearButton = nullptr; // "Clear"
    CanvasControl *canlast = nullptr, *cannext = nullptr;
    QLabel *pageLabel = nullptr; // the number of the page shown
    Timer *donetimer = nullptr;

    // Cell `index` (0..23), or nullptr.
    GridCell *cellAt(int index) const;

    // ---- Properties ----
    Picture big_pic;             // the page picture last written onto the stage
    QStringList done{QString()}; // numbering record: its last index is the highest page numbered
    std::int32_t startx = 0;     // divider drag: the press, in Canback's coordinates
    bool col1 = false, col2 = false;
    std::int32_t col_one = 0, col_two = 0, col_three = 0; // alignment codes of the three selectors
    bool calling = false; // a page is being loaded: the radio button keeps the loaded layout
    bool adjusting = false;

    // The number of the page shown (its label).
    int pageShown() const;

    // ---- Pages ----
    void Write_current();
    // The page shown goes into its page list (what a page turn stores), the pages written to
    // the stage as they were: the plot then holds what is typed in the cells. Every edit made in
    // the window does this as it happens.
    void keepShownPage() { storeShown(false, false); }
    void showStored();
    void First_page();
    void Do_last();
    void Do_next();
    // ---- Columns ----
    void Do_button();
    void Do_columns();
    // Names the cells and alignment selectors by the row and column they show for the page's
    // count, and says the page shown in the cells' description and the page label's name.
    void nameCells();
    // ---- Alignment ----
    void Align_first(std::int32_t code, bool shown);
    void Align_second(std::int32_t code, bool shown);
    void Align_third(std::int32_t code, bool shown);
    void default_align(std::int32_t columns);
    // ---- Column count, layout, numbering ----
    void Do_num();
    void Num_lite();
    void Number_em();
    void Clear();
    // ---- Writing onto the stage ----
    void Do_write(std::int32_t index);
    // Marks each cell whose text its row of the band will cut.
    void markCellsCutOnTheBand();

    // ---- Handlers ----
    void onNumberClicked();
    void onNumberToToggled();
    void onWriteToStageClicked();
    void onClearCellsClicked();
    void onOneColumnChosen();
    void onTwoColumnsChosen();
    void onThreeColumnsChosen();
    void onNumberingTimer();
    void onColumnHeaderEntered();
    void onColumnHeaderLeft();
    bool onColumnHeaderPressed(int x, int y);
    void onColumnHeaderReleased(int x, int y);
    void onPreviousPageClicked(int x, int y);
    void onNextPageClicked(int x, int y);
    bool onCellKeyPressed(GridCell &cell, QKeyEvent *key);
    void onCellFocused(GridCell &cell);

  protected:
    void closeEvent(QCloseEvent *e) override;

  private:
    // Its Edit commands' target while in front; dropped, as a member, before QWidget's destructor
    // deletes the fields.
    std::unique_ptr<FrontWindow::EditorRegistration> editor_;
    GridListWindow(Document &shown, QWidget *parent);
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void onOpened();
    void onClosed();

    // The column count the radio buttons show (3 with none on).
    int radioColumns() const;
    // The radio handlers' one body.
    void chooseColumns(QRadioButton *button, int n);
    // The three selector groups: canvases (left, centre, right) and the operation behind them.
    std::array<CanvasControl *, 3> groupCanvases(int group) const;
    void alignGroup(int group, std::int32_t code, bool shown);
    void showSelected(int group, int which);
    // Stores the page shown (the layout entry and its 24 cell texts).
    void storeShown(bool raiseBlocks, bool emptyCells);
    // Applies a page's layout entry (count, header widths, column layout, alignments).
    void applyLayout(const QString &entry);
    // Applies page n's layout when it has one; a page never laid out keeps the window's.
    void applyLayoutOf(int n);
    void step(int delta);
    int lastPageHeld() const;
    // The cells of the page shown under the first, second or third selector.
    std::vector<int> governedCells(int group) const;
    // Whether any shown cell, or any cell stored for a page, holds text.
    bool shownCellsHoldText() const;
    bool storedCellsHoldText() const;
    // Asks before text is destroyed; true when the user goes ahead (Cancel is the default).
    bool confirmDestroy(const QString &question, const QString &detail, const QString &action);

    bool open_ = false; // between the window's open and close events
    int lastCell_ = 0;  // the cell that had the focus last: Edit acts on it while the window is in front

    // While the window shows a page as the plot holds it (opened, a page turned to, a plot read,
    // Undo), its cells and layout change with no edit: nothing goes back into the plot.
    int showingPlot_ = 0;
    struct ShowingPlot {
        explicit ShowingPlot(GridListWindow &w) : w_(w) { ++w_.showingPlot_; }
        ~ShowingPlot() { --w_.showingPlot_; }
        ShowingPlot(const ShowingPlot &) = delete;
        ShowingPlot &operator=(const ShowingPlot &) = delete;
        GridListWindow &w_;
    };
    // An edit made in the window (a cell typed in, the column count, an alignment, a divider
    // dragged, numbering or clearing) goes into the plot as it happens, so that showing, hiding
    // or rebuilding the window never changes the plot.
    void keepEdit() {
        if (!showingPlot_)
            keepShownPage();
    }
};

// Lets print and export find how a grid page picture read with a plot was drawn (see
// BandDrawings): from the page's stored cells, when they draw exactly that picture.
void installStoredPageDrawings();
