#pragma once
// Walks a window's widgets the way a screen reader meets them and lists the controls a user
// can reach that a screen reader could not name or tell apart.
#include <QString>
#include <QStringList>

class QWidget;

namespace AccessibleNames {

// What a screen reader says for the widget: its accessible name, else what Qt derives (a
// button's caption, a label's buddy, an enclosing group box's title).
QString spokenName(QWidget *w);

// Whether the widget is a control the user works with (buttons, fields, lists, sliders,
// canvases that answer the mouse and any other widget that takes the keyboard focus), hidden
// ones included: a palette shows and hides its controls as the plot changes, so every one of
// them is reachable at some time. A widget placed wholly outside its parent is not.
bool isControl(QWidget *w);

// One line per problem in the window: a control with no name, a control whose only name is
// the title of the group it sits in, a button without a caption and without a tool tip, and
// two controls with the same name.
QStringList problems(QWidget *window);

} // namespace AccessibleNames
