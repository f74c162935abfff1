#pragma once
// What the preferences store has to tell the user, told through the dialog seam.
#include <QString>

class QWidget;

namespace PrefsMessages {
// Tells the user in one message that `what` could not be stored, naming the file and the
// reason; the caller keeps its in-memory state and its window as they are.
void reportWriteFailure(QWidget *parent, const QString &what);
// Reports the store's problem once per run; later calls do nothing.
void reportProblemOnce();
// Tells where a damaged store that a write has just set aside is kept, when the report did not.
void tellSetAside();
} // namespace PrefsMessages
