/*
 * Beeps, shows and speaks a refusal, on request or whenever a line edit rejects input.
 */
#include "platform/RefusedInput.h"

#include "platform/Announce.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolTip>

void RefusedInput::tell(QWidget *near, const QString &why) {
    QApplication::beep();
    // Without a widget there is nowhere to put the tip.
    if (near)
        QToolTip::showText(near->mapToGlobal(QPoint(0, near->height())), why, near);
    Announce::say(near, why);
}

void RefusedInput::explain(QLineEdit *field, const QString &why) {
    QObject::connect(field, &QLineEdit::inputRejected, field, [field, why] { tell(field, why); });
}
