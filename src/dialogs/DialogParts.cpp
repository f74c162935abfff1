#include "dialogs/DialogParts.h"

#include "platform/AccessibleQuiet.h"
#include "platform/CanvasWindow.h"
#include "platform/RefusedInput.h"
#include "platform/WindowPlacement.h"

#include "app/StageView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace DialogParts {

QWidget *stageParent() {
    return CanvasWindow::widgetOf(StageView::existing());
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
    // Left auto-default, as the toolkit makes a dialog's buttons: Return presses the button that
    // has the keys, and the dialog's default one only when no button has them.
    return placed(new QPushButton(text, parent), name, x, y, w, h);
}

namespace {
// A field that takes the keys moves its caret and selects its text (Tab selects it whole) before
// Qt tells a screen reader of the focus: a reader told of those moves first reads them as news
// of a field it is not reading yet, then takes the focus as old news and stays silent. Held back,
// the field is met by its focus and read whole.
class Field : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void focusInEvent(QFocusEvent *e) override {
        const AccessibleQuiet quiet(AccessibleQuiet::Everything);
        QLineEdit::focusInEvent(e);
    }
};
} // namespace

QLineEdit *field(QWidget *parent, const char *name, int x, int y, int w, int h, int maxDigits) {
    auto *f = placed(new Field(parent), name, x, y, w, h);
    if (maxDigits > 0) {
        f->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,%1}").arg(maxDigits)), f));
        // A "." or a letter is refused with a word: "12.5" must not become "125" unseen.
        RefusedInput::explain(f, QStringLiteral("Whole numbers only, of up to %1 digits.").arg(maxDigits));
    }
    return f;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h) {
    return placed(new QCheckBox(text, parent), name, x, y, w, h);
}

QRadioButton *radio(QWidget *parent, const char *name, const QString &text, int x, int y, int w, int h) {
    return placed(new QRadioButton(text, parent), name, x, y, w, h);
}

} // namespace DialogParts
