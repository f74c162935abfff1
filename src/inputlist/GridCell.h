#pragma once
// One cell of the grid input-list window: a one-line text field that knows its index among
// the window's 24 cells and carries its column's alignment code (1 left, 2 centre, 3 right).
#include <QLineEdit>
#include <functional>

class GridCell : public QLineEdit {
    Q_OBJECT
  public:
    GridCell(int index, QWidget *parent);

    const int Index;
    static constexpr int kMaxBytes = 255; // what the plot file keeps of a cell

    int alignmentCode() const { return alignment_; }
    // Codes other than 2 and 3 show left-aligned (and are kept as given).
    void setAlignmentCode(int code);
    Qt::Alignment horizontalAlignment() const;

    // Runs for every key the cell receives; true consumes the key.
    std::function<bool(GridCell &, QKeyEvent *)> KeyDown;
    std::function<void(GridCell &)> GotFocus;
    // Why the cell last took the focus (a click, Tab, the program), for GotFocus.
    Qt::FocusReason focusReason() const { return focusReason_; }

  protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

  private:
    int alignment_ = 0;
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
};
