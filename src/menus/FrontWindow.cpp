#include "menus/FrontWindow.h"

#include "menus/MenuBar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {
struct State {
    QHash<const QWidget *, FrontWindow::Editor> editors;
    // The owner that the focus has just left for another window. A click on the stage's menu
    // bar activates the stage before its menu opens; the menu still belongs to this owner.
    QPointer<QWidget> handover;
    // The owner the menu bar was opened for, kept until the next key or click elsewhere.
    QPointer<QWidget> menuOwner;
    bool installed = false;
};

State &state() {
    static State s;
    return s;
}

// One of Qt's three text fields, seen through one small interface.
struct Field {
    QLineEdit *line = nullptr;
    QTextEdit *rich = nullptr;
    QPlainTextEdit *plain = nullptr;

    explicit operator bool() const { return line || rich || plain; }
    QWidget *widget() const {
        if (line)
            return line;
        if (rich)
            return rich;
        return plain;
    }
    bool readOnly() const {
        return line ? line->isReadOnly() : rich ? rich->isReadOnly() : plain->isReadOnly();
    }
    QTextCursor cursor() const { return rich ? rich->textCursor() : plain->textCursor(); }
    QTextDocument *document() const { return rich ? rich->document() : plain->document(); }
    bool hasSelection() const { return line ? line->hasSelectedText() : cursor().hasSelection(); }
    bool hasText() const { return line ? !line->text().isEmpty() : !document()->isEmpty(); }
    bool undoAvailable() const {
        if (line)
            return line->isUndoAvailable();
        return (rich ? rich->isUndoRedoEnabled() : plain->isUndoRedoEnabled()) &&
               document()->isUndoAvailable();
    }
    bool redoAvailable() const {
        if (line)
            return line->isRedoAvailable();
        return (rich ? rich->isUndoRedoEnabled() : plain->isUndoRedoEnabled()) &&
               document()->isRedoAvailable();
    }
    bool canPaste() const {
        if (readOnly())
            return false;
        if (rich)
            return rich->canPaste();
        if (plain)
            return plain->canPaste();
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasText() && !data->text().isEmpty();
    }
};

Field fieldOf(QWidget *w) {
    Field f;
    if (!w)
        return f;
    f.line = qobject_cast<QLineEdit *>(w);
    f.rich = qobject_cast<QTextEdit *>(w);
    f.plain = qobject_cast<QPlainTextEdit *>(w);
    if (!f && w->parentWidget()) {
        // A text area's viewport stands for the area.
        QWidget *p = w->parentWidget();
        if (auto *r = qobject_cast<QTextEdit *>(p); r && r->viewport() == w)
            f.rich = r;
        else if (auto *pl = qobject_cast<QPlainTextEdit *>(p); pl && pl->viewport() == w)
            f.plain = pl;
    }
    return f;
}

// A field the user can see and use: the program's own hidden text areas never own Edit.
bool usable(QWidget *w) {
    return w && w->isVisible() && w->isEnabled() && w->window()->isVisible() && !w->visibleRegion().isEmpty();
}

const FrontWindow::Editor *editorOf(const QWidget *window) {
    const auto it = state().editors.constFind(window);
    return it == state().editors.constEnd() ? nullptr : &it.value();
}

// The owner a focus widget stands for: a registered editor window's target, else the focused
// field itself.
QWidget *ownerFor(QWidget *focus) {
    if (!focus)
        return nullptr;
    if (const FrontWindow::Editor *e = editorOf(focus->window()); e && e->target)
        if (QWidget *t = e->target(); t && fieldOf(t) && usable(t))
            return t;
    const Field f = fieldOf(focus);
    return f && usable(f.widget()) ? f.widget() : nullptr;
}

// The owner by the active window and its focus, ignoring the menu bar's memory.
QWidget *ownerNow() {
    QWidget *active = QApplication::activeWindow();
    if (!active)
        return nullptr;
    if (const FrontWindow::Editor *e = editorOf(active); e && e->target)
        if (QWidget *t = e->target(); t && fieldOf(t) && usable(t))
            return t;
    QWidget *focus = QApplication::focusWidget();
    const Field f = fieldOf(focus);
    if (!f || f.widget()->window() != active || !usable(f.widget()))
        return nullptr;
    return f.widget();
}

bool isMenuWidget(const QObject *o) {
    return qobject_cast<const QMenuBar *>(o) || qobject_cast<const QMenu *>(o);
}

void forgetMemory() {
    state().menuOwner = nullptr;
    state().handover = nullptr;
}

// The enabled menu item whose shortcut is this key, if any.
MenuItem *itemForKey(const QKeyEvent *k) {
    if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return nullptr;
    const QKeySequence pressed(k->keyCombination());
    for (MenuItem *item : MenuBar::instance().tableItems())
        if (item->action() && !item->action()->shortcut().isEmpty() && item->action()->shortcut() == pressed)
            return item;
    return nullptr;
}

// Keys a text field needs itself: typing and moving, and the standard editing keys, which
// act on the field whether the field or the Edit menu takes them.
bool fieldNeeds(const QKeyEvent *k) {
    if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return true;
    for (QKeySequence::StandardKey key : {QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste,
                                          QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
        if (k->matches(key))
            return true;
    return false;
}

class Watcher : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            return shortcutOverride(o, static_cast<QKeyEvent *>(e));
        case QEvent::KeyPress:
            if (!isMenuWidget(o))
                forgetMemory();
            break;
        case QEvent::MouseButtonPress:
            if (qobject_cast<QMenuBar *>(o)) {
                State &s = state();
                if (!s.menuOwner)
                    s.menuOwner = ownerNow() ? ownerNow() : s.handover.data();
                s.handover = nullptr;
            } else if (!isMenuWidget(o)) {
                forgetMemory();
            }
            break;
        case QEvent::MouseButtonRelease:
            if (!isMenuWidget(o))
                state().handover = nullptr;
            break;
        default:
            break;
        }
        return false;
    }

  private:
    // Before a shortcut is looked up: the menu's enabling is brought up to date, and a key
    // that an enabled item carries goes to the menu unless the focused field needs it.
    bool shortcutOverride(QObject *o, QKeyEvent *k) {
        QObject *focus = QApplication::focusObject();
        if (focus && o != focus)
            return false; // the same key on its way up the parents
        if (!isMenuWidget(o))
            forgetMemory();
        MenuItem *item = itemForKey(k);
        if (!item)
            return false;
        if (const auto &enable = menuDispatchHooks().enableNow)
            enable();
        if (!item->Enabled() || !fieldOf(QApplication::focusWidget()) || fieldNeeds(k))
            return false;
        k->ignore();
        return true;
    }
};

void focusChanged(QWidget *old, QWidget *now) {
    QWidget *was = ownerFor(old);
    State &s = state();
    if (was && (!now || now->window() != was->window()))
        s.handover = was;
    else if (now)
        s.handover = nullptr;
}

void setItem(const QString &name, bool on) {
    if (MenuItem *item = MenuBar::instance().byName(name))
        item->setEnabled(on);
}
} // namespace

const QStringList &FrontWindow::textCommands() {
    static const QStringList names{QStringLiteral("EditUndo"),      QStringLiteral("EditRedo"),
                                   QStringLiteral("EditCut"),       QStringLiteral("EditCopy"),
                                   QStringLiteral("EditPaste"),     QStringLiteral("EditDelete"),
                                   QStringLiteral("EditSelectAll"), QStringLiteral("EditDeSelectAll")};
    return names;
}

bool FrontWindow::isTextCommand(const QString &itemName) {
    return textCommands().contains(itemName, Qt::CaseInsensitive);
}

FrontWindow::EditorRegistration::EditorRegistration(QWidget *window, Editor editor) : window_(window) {
    if (window)
        state().editors.insert(window, std::move(editor));
}

FrontWindow::EditorRegistration::~EditorRegistration() {
    state().editors.remove(window_);
}

QWidget *FrontWindow::textTarget() {
    State &s = state();
    if (s.menuOwner && fieldOf(s.menuOwner) && usable(s.menuOwner))
        return s.menuOwner;
    return ownerNow();
}

namespace {
// Delete and Deselect, the two commands the three kinds of field spell differently.
void removeSelection(QLineEdit *e) {
    if (e->hasSelectedText() && !e->isReadOnly())
        e->del();
}
template <class Area> void removeSelection(Area *e) {
    if (e->isReadOnly())
        return;
    QTextCursor c = e->textCursor();
    c.removeSelectedText();
    e->setTextCursor(c);
}
void clearSelection(QLineEdit *e) {
    e->deselect();
}
template <class Area> void clearSelection(Area *e) {
    QTextCursor c = e->textCursor();
    c.clearSelection();
    e->setTextCursor(c);
}
} // namespace

bool FrontWindow::runTextCommand(QWidget *w, const QString &itemName) {
    const Field f = fieldOf(w);
    if (!f || !isTextCommand(itemName))
        return false;
    const auto is = [&itemName](const char *name) {
        return itemName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    auto act = [&](auto *e) {
        if (is("EditUndo"))
            e->undo();
        else if (is("EditRedo"))
            e->redo();
        else if (is("EditCut"))
            e->cut();
        else if (is("EditCopy"))
            e->copy();
        else if (is("EditPaste"))
            e->paste();
        else if (is("EditDelete"))
            removeSelection(e);
        else if (is("EditSelectAll"))
            e->selectAll();
        else
            clearSelection(e);
    };
    if (f.line)
        act(f.line);
    else if (f.rich)
        act(f.rich);
    else
        act(f.plain);
    return true;
}

namespace {
// Switches on the text commands that apply to the field now (selection, clipboard, undo
// history, read-only); it switches nothing off.
void enableTextCommands(QWidget *w) {
    const Field f = fieldOf(w);
    if (!f)
        return;
    const bool editable = !f.readOnly();
    const bool selection = f.hasSelection();
    const struct {
        const char *name;
        bool on;
    } rows[] = {
        {"EditUndo", editable && f.undoAvailable()},
        {"EditRedo", editable && f.redoAvailable()},
        {"EditCut", editable && selection},
        {"EditCopy", selection},
        {"EditPaste", f.canPaste()},
        {"EditDelete", editable && selection},
        {"EditSelectAll", f.hasText()},
        {"EditDeSelectAll", selection},
    };
    for (const auto &row : rows)
        if (row.on)
            setItem(QLatin1String(row.name), true);
}
} // namespace

bool FrontWindow::enableFront() {
    QWidget *target = textTarget();
    if (!target)
        return false;
    for (const QString &name : textCommands())
        setItem(name, false);
    enableTextCommands(target);
    return true;
}

void FrontWindow::install() {
    State &s = state();
    if (s.installed || !qApp)
        return;
    s.installed = true;
    qApp->installEventFilter(new Watcher(qApp));
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &focusChanged);
}
