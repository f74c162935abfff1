#include "inputlist/GridCell.h"

#include "platform/AccessibleQuiet.h"
#include "platform/Dispatch.h"
#include "platform/TextAlignment.h"

#include <QKeyEvent>
#include <QValidator>

namespace {
// The plot file keeps each cell's text in at most 255 bytes (UTF-8): typing or pasting past
// that is refused, so no cell is ever cut short in the file.
class ByteLimit : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override {
        return input.toUtf8().size() <= GridCell::kMaxBytes ? Acceptable : Invalid;
    }
};
} // namespace

GridCell::GridCell(int index, QWidget *parent) : QLineEdit(parent), Index(index) {
    setValidator(new ByteLimit(this));
}

void GridCell::setAlignmentCode(int code) {
    alignment_ = code;
    setAlignment(horizontalAlignment() | Qt::AlignVCenter);
}

Qt::Alignment GridCell::horizontalAlignment() const { return TextAlignment::toQt(alignment_); }

void GridCell::keyPressEvent(QKeyEvent *e) {
    if (KeyDown && Dispatch::guarded([&] { return KeyDown(*this, e); }))
        return;
    QLineEdit::keyPressEvent(e);
}

void GridCell::focusInEvent(QFocusEvent *e) {
    focusReason_ = e->reason();
    // Qt tells a screen reader of the focus only after this: the caret and selection moves made
    // here (Tab selects the text, GotFocus puts the caret at the end) would reach it first, as
    // moves in a cell it is not reading yet, which it reads alone (the line, or the letters the
    // selection left) and then takes the focus as old news. Held back, the reader meets the cell
    // by its focus and reads it whole: its row, column and text.
    const AccessibleQuiet quiet(AccessibleQuiet::Everything);
    QLineEdit::focusInEvent(e);
    if (GotFocus)
        Dispatch::guardedVoid([&] { GotFocus(*this); });
}
