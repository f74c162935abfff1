#pragma once
// Tab into a group of radio buttons lands on the chosen one, and the next Tab leaves the group,
// as screen-reader users and keyboard users expect: the unchosen buttons of a group that has a
// choice are not Tab stops (the arrow keys still move through the group and choose), so the
// current value is heard without risking a change. A group with nothing chosen keeps every
// button a Tab stop.
#include <initializer_list>

class QRadioButton;
class QWidget;

namespace RadioTabStop {

// Keeps the group's Tab stop on its chosen button from now on, whatever chooses it.
void follow(std::initializer_list<QRadioButton *> group);

// Places the Tab stops again in every group under `root`: for buttons set while their signals
// were blocked.
void refresh(QWidget *root);

} // namespace RadioTabStop
