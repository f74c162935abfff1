#pragma once
// The stage window's close check: a changed plot asks whether to save before it closes.

class QWidget;

namespace CloseCheck {

// Asks over `stage` while the plot is changed; true calls the close off.
bool callsCloseOff(QWidget *stage);

} // namespace CloseCheck
