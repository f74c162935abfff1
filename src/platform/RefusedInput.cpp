#include "platform/RefusedInput.h"

#include "platform/Announce.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolTip>

namespace {
QString g_last;
}

void RefusedInput::tell(QWidget *near, const QString &why) {
    g_last = why;
    QApplication::beep();
    if (near)
        QToolTip::showText(near->mapToGlobal(QPoint(0, near->height())), why, near);
    Announce::say(near, why);
}

void RefusedInput::explain(QLineEdit *field, const QString &why) {
    QObject::connect(field, &QLineEdit::inputRejected, field, [field, why] { tell(field, why); });
}

QString RefusedInput::lastShown() { return g_last; }
