#include "dialogs/DialogParts.h"
#include "platform/WindowPlacement.h"

#include "plot/StageView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace DialogParts {

QWidget *stageParent() {
    return StageView::existingWidget();
}

void showWithin(QDialog *dialog) {
    QWidget *owner = dialog->parentWidget();
    dialog->setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    // Attached to the stage window, where the user is looking: placed before it shows, so the
    // window manager maps it there, and again once its frame is known.
    if (owner)
        WindowPlacement::attachSheet(*dialog, *owner);
    dialog->show();
    if (owner)
        WindowPlacement::attachSheet(*dialog, *owner);
    else
        WindowPlacement::keepOnScreen(*dialog);
    dialog->raise();
    dialog->activateWindow();
}

namespace {
template <class W> W *placed(W *w, const char *name, int x, int y, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, width, height);
    return w;
}
} // namespace

QLabel *label(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h) {
    auto *l = placed(new QLabel(text, parent), name, x, y, w, h);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h) {
    auto *b = placed(new QPushButton(text, parent), name, x, y, w, h);
    b->setAutoDefault(false);
    return b;
}

QLineEdit *field(QWidget *parent, const char *name, int x, int y, int w, int h, int maxDigits) {
    auto *f = placed(new QLineEdit(parent), name, x, y, w, h);
    if (maxDigits > 0)
        f->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,%1}").arg(maxDigits)), f));
    return f;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h) {
    return placed(new QCheckBox(text, parent), name, x, y, w, h);
}

QRadioButton *radio(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h) {
    return placed(new QRadioButton(text, parent), name, x, y, w, h);
}

} // namespace DialogParts
