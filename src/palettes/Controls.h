#pragma once
// Building a palette's controls from their window coordinates, and the framework's rule
// that a control's action runs whether the user or the program changes it.
#include "platform/Dispatch.h"

#include <QAbstractButton>
#include <QFont>
#include <QWidget>

namespace Palettes {

// A control of `container` placed by window coordinates (also inside a group box).
template <class W> W *make(QWidget *container, const char *name, int left, int top, int width, int height) {
    auto *w = new W(container);
    w->setObjectName(QLatin1String(name));
    QPoint origin;
    for (QWidget *c = container; c && !c->isWindow(); c = c->parentWidget())
        origin += c->pos();
    w->setGeometry(left - origin.x(), top - origin.y(), width, height);
    return w;
}

// Font sizes are the old platform's points at 72 dpi, that is pixels.
inline void setTextSize(QWidget *w, int size) {
    QFont f = w->font();
    f.setPixelSize(size);
    w->setFont(f);
}

// A radio button's or check box's action: runs at every change of its state, made by the user
// or by code, inside the dispatcher.
template <class F> void onToggled(QAbstractButton *b, F body) {
    QObject::connect(b, &QAbstractButton::toggled, b, [body](bool on) { Dispatch::guardedVoid([&] { body(on); }); });
}
// A push button's action.
template <class F> void onClicked(QAbstractButton *b, F body) {
    QObject::connect(b, &QAbstractButton::clicked, b, [body] { Dispatch::guardedVoid(body); });
}

} // namespace Palettes
