#pragma once
// Small pieces the dialogs share: their one implicit instance, their showing over the stage
// window, and controls placed at their design rectangles.
#include <QDialog>
#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QCheckBox;
class QRadioButton;

namespace DialogParts {

// The window's one instance: the open one, else a new one made by `make`.
template <class T, class Make> T &single(QPointer<T> &slot, Make make) {
    if (!slot)
        slot = make();
    return *slot;
}

// The stage window when it is open (the parent of the sheets), else nullptr.
QWidget *stageParent();

// A sheet over the stage window: window-modal, shown without waiting, attached to the top of
// its parent window.
void showWithin(QDialog *dialog);

// The sheet's one instance over the stage window, made by `make` on first use and shown as a
// sheet while it is hidden.
template <class T, class Make> T &shownSheet(QPointer<T> &slot, Make make) {
    T &sheet = single(slot, make);
    if (!sheet.isVisible())
        showWithin(&sheet);
    return sheet;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h);
QPushButton *button(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h);
QLineEdit *field(QWidget *parent, const char *name, int x, int y, int w, int h, int maxDigits = 0);
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h);
QRadioButton *radio(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h);

} // namespace DialogParts
