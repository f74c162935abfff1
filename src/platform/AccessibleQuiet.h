#pragma once
// A window's controls are named as the window is made, before it shows: Qt tells a screen reader
// of every name given, as a change of a control it has never met, and a start that makes the
// stage and its palette sends dozens of them, which a reader spends its attention on (Orca lets
// the keys that follow go unspoken). While one of these lives, the names given are not told (the
// window is met whole, names and all, when it shows), or, for a control never seen, nothing is.
#include <QAccessible>

class AccessibleQuiet {
  public:
    // Names: names and descriptions given; Values: a control's value changes; Everything.
    enum What { Names, Everything, Values };
    explicit AccessibleQuiet(What what = Names);
    ~AccessibleQuiet();
    AccessibleQuiet(const AccessibleQuiet &) = delete;
    AccessibleQuiet &operator=(const AccessibleQuiet &) = delete;

  private:
    QAccessible::UpdateHandler previous_;
    What previousWhat_;
};
