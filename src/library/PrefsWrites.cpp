#include "library/PrefsWrites.h"

#include "library/PrefsStore.h"
#include "platform/BinaryStream.h"

bool PrefsWrites::writeConcur(bool agreed) {
    BinaryStream out;
    out.WriteBoolean(agreed);
    // Accepting the licence is a choice the user makes, so a damaged store is set aside for it.
    return PrefsStore::write(QStringLiteral("concur"), out.data(), true);
}
