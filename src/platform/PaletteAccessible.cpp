#include "platform/PaletteAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char *const kMark = "blPaletteWindow";

QAccessibleInterface *factory(const QString &, QObject *object) {
    if (!object || !object->isWidgetType() || !object->property(kMark).toBool())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    return w->isWindow() ? new QAccessibleWidget(w, QAccessible::Window) : nullptr;
}

} // namespace

void PaletteAccessible::makeWindow(QWidget *palette) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    palette->setProperty(kMark, true);
    // An interface Qt made before the mark is let go, so that the next question meets the window.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(palette);
        made && made->role() != QAccessible::Window)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
