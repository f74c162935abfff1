// The riser dialog's size fields (what they take and their upper limits by units) and its
// check boxes.
#include "dialogs/RiserDialog.h"

#include "app/ProgramPrefs.h"
#include "app/StageView.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace {
// What a field takes: whole feet and inches or centimetres in up to two or three digits;
// metres in up to two digits with up to two decimals (a 2.4 x 1.8 m deck).
struct Entry {
    const char *pattern;
    int maxLength;
};
Entry entryOf(int fieldIndex, bool metric) {
    if (fieldIndex == 2)
        return metric ? Entry{"\\d{0,3}", 3} : Entry{"\\d{0,2}", 2};
    return metric ? Entry{"\\d{0,2}([.,]\\d{0,2})?", 5} : Entry{"\\d{0,2}", 2};
}
} // namespace

double RiserDialog::limitOf(int fieldIndex, bool metric) {
    if (fieldIndex == 2)
        return metric ? 183 : 72;
    return metric ? 13.7 : 45;
}

double RiserDialog::sizeOf(const QLineEdit *field) {
    bool ok = false;
    const double v = QString(field->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0.0;
}

int RiserDialog::fieldIndex(const QLineEdit *field) const {
    if (field == widthField)
        return 0;
    if (field == depthField)
        return 1;
    return 2;
}

void RiserDialog::onSizeFieldFocused(QLineEdit *field) {
    const int index = fieldIndex(field);
    const Entry entry = entryOf(index, prefs_.metric);
    const QRegularExpression accepted(QString::fromLatin1(entry.pattern));
    if (auto *v = qobject_cast<QRegularExpressionValidator *>(const_cast<QValidator *>(field->validator())))
        v->setRegularExpression(accepted);
    else
        field->setValidator(new QRegularExpressionValidator(accepted, field));
    field->setMaxLength(entry.maxLength);
    si = limitOf(index, prefs_.metric);
}

// A value over the field's limit is refused and replaced by the limit. The limit is the
// field's own for the present units: the one the focus set for it, also for a text that
// arrives while another field had the focus last.
void RiserDialog::onSizeFieldEdited(QLineEdit *field) {
    const double limit = limitOf(fieldIndex(field), prefs_.metric);
    si = limit;
    if (sizeOf(field) <= limit)
        return;
    Dialogs::message(this, QStringLiteral("Please enter a number that is ") + QString::number(limit) +
                               QStringLiteral(" or less."));
    field->setText(QString::number(limit));
}

void RiserDialog::onChoralToggled() {
    choral = CheckBoxchoir->isChecked();
    if (!choral)
        CheckBoxinclude->setChecked(false);
    for (QWidget *w : std::initializer_list<QWidget *>{choirWidthLabel, CheckBoxinclude, button6, button8})
        w->setEnabled(choral);
    for (QLineEdit *field : {widthField, depthField, heightField})
        field->setEnabled(!choral);
}

void RiserDialog::onIncludeChoirToggled() {
    StageView::instance().inserting.withChoir = CheckBoxinclude->isChecked();
}

void RiserDialog::onShowDimensionsToggled() {
    placemenu->setEnabled(checkdim->isChecked());
    // Ticked by the dialog's opening, the position menu takes the keys; ticked by the user on the
    // box, the keys stay on the box, which says its new state (and Space unticks it again).
    if (checkdim->isChecked() && !checkdim->hasFocus())
        placemenu->setFocus();
}
