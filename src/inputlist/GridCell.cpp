#include "inputlist/GridCell.h"

#include "platform/Dispatch.h"

#include <QKeyEvent>

GridCell::GridCell(int index, QWidget *parent) : QLineEdit(parent), Index(index) {}

void GridCell::setAlignmentCode(int code) {
    alignment_ = code;
    setAlignment(horizontalAlignment() | Qt::AlignVCenter);
}

Qt::Alignment GridCell::horizontalAlignment() const {
    switch (alignment_) {
    case 2:
        return Qt::AlignHCenter;
    case 3:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

void GridCell::keyPressEvent(QKeyEvent *e) {
    if (KeyDown && Dispatch::guarded([&] { return KeyDown(*this, e); }))
        return;
    QLineEdit::keyPressEvent(e);
}

void GridCell::focusInEvent(QFocusEvent *e) {
    QLineEdit::focusInEvent(e);
    if (GotFocus)
        Dispatch::guardedVoid([&] { GotFocus(*this); });
}
