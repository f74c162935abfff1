#pragma once
// What a command did, told to a screen reader when nothing else it reads has changed (an Undo
// that takes back an item out of focus, a text armed from its palette, a list written to the
// stage). The words go out as a notification shown beside `near`'s window, which a reader speaks
// as it arrives; nothing is shown on the screen.
#include <QString>

class QWidget;

namespace Announce {

// Tells `words` (nothing while no reader listens).
void say(QWidget *near, const QString &words);

// The last words told, for what reads them back.
QString last();

} // namespace Announce
