#pragma once
// Moves a floating window so that its content's top-left corner is at `content`, kept on
// the screen it shows on (a place computed beside another window may lie off the screen).
#include <QPoint>

class QWidget;

namespace WindowPlacement {
void placeOnScreen(QWidget &window, QPoint content);
}
