// The riser dialog's size fields (masks and upper limits by units) and its check boxes.
#include "dialogs/RiserDialog.h"

#include "app/Globals.h"
#include "platform/Dialogs.h"
#include "stage/StageWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

int newriser::limitOf(int fieldIndex, bool metric) {
    if (fieldIndex == 2)
        return metric ? 200 : 72;
    return metric ? 15 : 45;
}

int newriser::fieldIndex(const QLineEdit *field) const {
    if (field == TextField1)
        return 0;
    if (field == TextField2)
        return 1;
    return 2;
}

void newriser::TextField_GotFocus(QLineEdit *field) {
    const int index = fieldIndex(field);
    field->setMaxLength(index == 2 && G.metric ? 3 : 2);
    si = limitOf(index, G.metric);
}

// A value over the field's limit is refused and replaced by the limit. The limit is the
// field's own for the present units: the one the focus set for it, also for a text that
// arrives while another field had the focus last.
void newriser::TextField_TextChange(QLineEdit *field) {
    const int limit = limitOf(fieldIndex(field), G.metric);
    si = limit;
    if (field->text().toInt() <= limit)
        return;
    Dialogs::message(this, QStringLiteral("Please enter a number that is ") + QString::number(limit) +
                               QStringLiteral(" or less."));
    field->setText(QString::number(limit));
}

void newriser::CheckBoxchoir_Action() {
    choral = CheckBoxchoir->isChecked();
    if (!choral)
        CheckBoxinclude->setChecked(false);
    for (QWidget *w : std::initializer_list<QWidget *>{StaticText1, CheckBoxinclude, button6, button8})
        w->setEnabled(choral);
    for (QLineEdit *field : {TextField1, TextField2, TextField3})
        field->setEnabled(!choral);
}

void newriser::CheckBoxinclude_Action() { StageWindow::instance().inc_choir = CheckBoxinclude->isChecked(); }

void newriser::checkdim_Action() {
    placemenu->setEnabled(checkdim->isChecked());
    if (checkdim->isChecked())
        placemenu->setFocus();
}
