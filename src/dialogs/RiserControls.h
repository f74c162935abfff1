#pragma once
// Control building shared by the riser, rotate and confirm dialogs: a named control placed
// in window coordinates (also inside a group box), and a button whose click runs its handler
// inside the exception-reporting dispatcher.
#include "platform/Dispatch.h"

#include <QAbstractButton>
#include <QString>
#include <functional>

namespace RiserControls {

template <class W> W *place(QWidget *container, const char *name, int left, int top, int width, int height) {
    auto *w = new W(container);
    w->setObjectName(QLatin1String(name));
    const QPoint origin = container->isWindow() ? QPoint() : container->pos();
    w->setGeometry(left - origin.x(), top - origin.y(), width, height);
    return w;
}

template <class B>
B *button(QWidget *container, const char *name, const QString &caption, int left, int top, int width, int height,
          std::function<void()> handler) {
    B *b = place<B>(container, name, left, top, width, height);
    b->setText(caption);
    QObject::connect(b, &QAbstractButton::clicked, container, [h = std::move(handler)] { Dispatch::guardedVoid(h); });
    return b;
}

} // namespace RiserControls
