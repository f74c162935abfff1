#pragma once
// The widget kit of the program's windows: a named control placed by window coordinates
// (also inside group boxes), the framework's text sizes, and actions that run inside the
// exception-reporting dispatcher whether the user or the program changes a control.
#include "platform/CanvasControl.h"
#include "platform/Dispatch.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFont>
#include <QRect>
#include <QSignalBlocker>
#include <QString>
#include <QWidget>
#include <functional>
#include <type_traits>

namespace Controls {

// A control of `container`, named, at `r` in the coordinates of the window that holds it.
template <class W> W *make(QWidget *container, const char *name, QRect r) {
    W *w = nullptr;
    if constexpr (std::is_same_v<W, CanvasControl>)
        w = new CanvasControl(container, QLatin1String(name));
    else
        w = new W(container);
    w->setObjectName(QLatin1String(name));
    QPoint origin;
    for (QWidget *c = container; c && !c->isWindow(); c = c->parentWidget())
        origin += c->pos();
    w->setGeometry(r.translated(-origin));
    return w;
}
template <class W> W *make(QWidget *container, const char *name, int left, int top, int width, int height) {
    return make<W>(container, name, QRect(left, top, width, height));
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
    QObject::connect(b, &QAbstractButton::toggled, b,
                     [body](bool on) { Dispatch::guardedVoid([&] { body(on); }); });
}
// Unticks the ticked button of an exclusive group, which never turns its last button off by
// itself; `quietly`, without that button's action.
inline void untickGroup(QButtonGroup &group, bool quietly = false) {
    QAbstractButton *ticked = group.checkedButton();
    if (!ticked)
        return;
    const QSignalBlocker quiet(quietly ? ticked : nullptr);
    group.setExclusive(false);
    ticked->setChecked(false);
    group.setExclusive(true);
}
// A push button's action.
template <class F> void onClicked(QAbstractButton *b, F body) {
    QObject::connect(b, &QAbstractButton::clicked, b, [body] { Dispatch::guardedVoid(body); });
}

// A button with its caption and its action.
template <class B>
B *button(QWidget *container, const char *name, const QString &caption, int left, int top, int width,
          int height, std::function<void()> handler) {
    B *b = make<B>(container, name, left, top, width, height);
    b->setText(caption);
    onClicked(b, std::move(handler));
    return b;
}

} // namespace Controls
