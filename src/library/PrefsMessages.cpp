/*
 * Passes texts prepared by the preferences store on to the message dialogs; the two reports that
 * take no parent stay silent when the store returns no text.
 */
#include "library/PrefsMessages.h"

#include "app/PrefsStore.h"
#include "platform/Dialogs.h"

void PrefsMessages::reportWriteFailure(QWidget *parent, const QString &what) {
    Dialogs::message(parent, what, PrefsStore::writeFailure());
}

void PrefsMessages::reportProblemOnce() {
    if (const auto problem = PrefsStore::problemToReport())
        Dialogs::MsgBox(*problem);
}

void PrefsMessages::tellSetAside() {
    if (const QString told = PrefsStore::takeSetAside(); !told.isEmpty())
        Dialogs::MsgBox(told);
}
