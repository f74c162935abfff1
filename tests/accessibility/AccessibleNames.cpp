/*
 * Checks one window's widgets for names a screen reader could use. problems walks the descendants,
 * lets isControl drop what the user does not work with, and asks Qt's accessibility interface for
 * each remaining name through spokenName. The findings come back as text lines, empty when nothing
 * is wrong, and the widgets are only read.
 */
#include "AccessibleNames.h"

#include "platform/CanvasControl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

namespace AccessibleNames {
namespace {

// Parts of Qt's own composite widgets (a combo box's field, a scroll area's bars and
// viewport) are named by the widget they belong to.
bool isPartOfQtWidget(QWidget *w) {
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (p->objectName().startsWith(QLatin1String("qt_")))
            return true;
        if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p) ||
            qobject_cast<QMenuBar *>(p))
            return true;
        if (auto *area = qobject_cast<QAbstractScrollArea *>(p);
            area && w != area->viewport() &&
            (w == area->horizontalScrollBar() || w == area->verticalScrollBar()))
            return true;
    }
    return false;
}

// A widget placed wholly outside its parent is never seen: the stage keeps helper text
// editors there.
bool isOffParent(QWidget *w) {
    QWidget *p = w->parentWidget();
    // A parent without a size yet puts nothing outside. In a parent 200 wide, a widget starting at
    // x 200 is outside and one at 199 still counts.
    return p && !p->size().isEmpty() && !QRect(QPoint(), p->size()).intersects(w->geometry());
}

QGroupBox *enclosingGroup(QWidget *w) {
    for (QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (auto *g = qobject_cast<QGroupBox *>(p))
            return g;
    return nullptr;
}

QString plain(QString s) {
    // Names, captions and group titles all pass through here, so they compare equal whatever their
    // mnemonics and spacing: "&Line  width" becomes "Line width".
    return s.remove(QLatin1Char('&')).simplified();
}

QString describe(QWidget *w) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

} // namespace

QString spokenName(QWidget *w) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    // A widget without an interface yields an empty name, which problems reports as missing.
    return iface ? plain(iface->text(QAccessible::Name)) : QString();
}

bool isControl(QWidget *w) {
    if (w->isWindow() || isPartOfQtWidget(w) || isOffParent(w) || qobject_cast<QMenuBar *>(w))
        return false;
    // Only a checkable group box has something to operate. This and the label test come before the
    // focus test at the end, which could otherwise let them in.
    if (auto *g = qobject_cast<QGroupBox *>(w))
        return g->isCheckable();
    if (qobject_cast<QLabel *>(w))
        return false;
    if (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
        qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QComboBox *>(w) ||
        qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QAbstractSlider *>(w) ||
        qobject_cast<QAbstractItemView *>(w))
        return true;
    // A canvas that answers the mouse is a picture button, a handle or a drawing surface.
    if (auto *c = qobject_cast<CanvasControl *>(w); c && (c->MouseDown || c->MouseUp || c->DoubleClick))
        return true;
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

QStringList problems(QWidget *window) {
    QStringList out;
    QHash<QString, QString> seen; // name -> the first control that has it
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // findChildren also descends into dialogs parented to this window; their widgets belong to
        // another window.
        if (w->window() != window || !isControl(w))
            continue;
        const QString name = spokenName(w);
        if (name.isEmpty()) {
            out << QStringLiteral("%1 has no accessible name").arg(describe(w));
            // Nameless controls stay out of seen, or the second would also be reported as a
            // duplicate of the first.
            continue;
        }
        auto *button = qobject_cast<QAbstractButton *>(w);
        const QString caption = button ? plain(button->text()) : QString();
        // There is no continue here: the button has a name, which must still be compared with the
        // others.
        if (button && caption.isEmpty() && button->toolTip().trimmed().isEmpty())
            out << QStringLiteral("%1 shows no caption and has no tool tip").arg(describe(w));
        if (QGroupBox *g = enclosingGroup(w);
            g && w->accessibleName().isEmpty() && caption.isEmpty() && name == plain(g->title())) {
            out << QStringLiteral("%1 is only named by its group, \"%2\"").arg(describe(w), name);
            // Two fields named only by one group get this line each, not a duplicate report as
            // well.
            continue;
        }
        // The first holder of a name stays in seen, so three controls called "Width" give two
        // lines, both citing the first.
        const auto first = seen.constFind(name);
        if (first != seen.constEnd())
            out << QStringLiteral("%1 and %2 are both called \"%3\"").arg(first.value(), describe(w), name);
        else
            seen.insert(name, describe(w));
    }
    return out;
}

} // namespace AccessibleNames
