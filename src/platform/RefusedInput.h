#pragma once
// A key a field will not take is refused where the user can tell: a beep, the reason shown
// under the field, and the same words told to a screen reader, instead of the key vanishing.
#include <QString>

class QLineEdit;
class QWidget;

namespace RefusedInput {

// Tells `why` beside `near`: a beep, a tip under it, and the words to a screen reader.
void tell(QWidget *near, const QString &why);

// Every key the field's validator or length refuses is told with `why`.
void explain(QLineEdit *field, const QString &why);

} // namespace RefusedInput
