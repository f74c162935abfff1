// Reading the preferences store at start-up.
#include "app/App.h"

#include "library/PrefsStore.h"
#include "platform/BinaryStream.h"

namespace {
// One Boolean stream; nothing when it is missing or empty.
std::optional<bool> readBoolean(const QString &stream) {
    const auto bytes = PrefsStore::read(stream);
    if (!bytes || bytes->isEmpty())
        return std::nullopt;
    BinaryStream in(*bytes);
    return in.ReadBoolean();
}
} // namespace

void App::do_prefs() {
    if (const auto concur = readBoolean(QStringLiteral("concur")))
        agreed = *concur;
}
