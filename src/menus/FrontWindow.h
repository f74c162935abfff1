#pragma once
// The window in front owns Edit. A menu choice or shortcut goes to the window in front first
// and to the stage after it: while a text field has the keyboard focus in the active window
// (a palette's entry, a dialog's field), or while an editor window that registered itself is
// the active window (the input-list windows, whatever control of theirs has the focus), the
// Edit menu's text commands act on that text and follow its enabling; the stage's items are
// never touched by them then.
//
// Shortcuts: a focused text field keeps the keys it needs itself (typing, moving, and the
// standard cut, copy, paste, undo, redo and select-all keys, which act on it either way); any
// other key that an enabled menu item carries goes to the menu, so that a desktop's own
// field bindings (Ctrl+E as end of line, for one) cannot swallow the program's commands.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace FrontWindow {

// The Edit commands a text field answers itself, by item name.
const QStringList &textCommands();
bool isTextCommand(const QString &itemName);

// An editor window: the text field its Edit commands act on while it is the active window (the
// commands are enabled by that field's state, as for any field).
struct Editor {
    std::function<QWidget *()> target;
};
// The window's editor, registered for as long as this lives. Held as a member of the window, it
// goes before QWidget's destructor deletes the window's children, which moves the focus: the
// focus watch never calls the editor of a window whose own part is gone.
class EditorRegistration {
  public:
    EditorRegistration(QWidget *window, Editor editor);
    ~EditorRegistration();
    EditorRegistration(const EditorRegistration &) = delete;
    EditorRegistration &operator=(const EditorRegistration &) = delete;

  private:
    const QWidget *window_;
};

// The text field that owns Edit now, or nullptr while the stage does.
QWidget *textTarget();

// Runs one text command on a field; false when the name is no text command or the field
// is no text field.
bool runTextCommand(QWidget *field, const QString &itemName);
// Part of the enabling pass: when a text field owns Edit, the text commands are switched
// off, then on as they apply to the field now (selection, clipboard, undo history,
// read-only). Returns whether a text field owns Edit.
bool enableFront();

// Watches focus, the menu bar and shortcuts (called once with the menu bar's auto-triggers).
void install();

} // namespace FrontWindow
