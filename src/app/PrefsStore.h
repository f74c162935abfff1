#pragma once
// The preferences store: the single-file volume "BandlayouterPrefs" in the user's
// configuration folder, one stream per setting. Every user opens it afresh; nothing keeps
// it open. A store that is damaged or not ours is never replaced with defaults: it is
// reported once and left alone until the user changes a setting; then it is kept beside the
// new store under the name the report gave.
#include "app/ProgramPrefs.h"
#include "platform/VirtualVolume.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace PrefsStore {
// The preferences this run has in force, as read from the store and changed since.
ProgramPrefs &prefs();

// $XDG_CONFIG_HOME/Bandlayouter/BandlayouterPrefs (default ~/.config/...).
QString path();

// Opens the store, or creates it when no file exists. Returns nothing when the file exists
// but cannot be opened as our store (the reason is kept for problem()).
std::optional<VirtualVolume> openOrCreate();
// Opens the store only if it exists and is ours.
std::optional<VirtualVolume> openExisting();

// Reads one stream; nothing when the store or the stream is missing or unreadable.
std::optional<QByteArray> read(const QString &stream);
// Reads several streams, in the order given, from a store already open (a damaged stream is
// recorded as the problem).
std::vector<std::optional<QByteArray>> readFrom(VirtualVolume &store, const QStringList &streams);
// Writes one stream (one transaction); false when the store cannot be opened or written.
// With overwriteDamaged, a damaged store is set aside (renamed) and a new one made: used only
// when the user changes a setting (takeSetAside() then has what to tell).
bool write(const QString &stream, const QByteArray &data, bool overwriteDamaged = false);
// Writes the streams and removes those in `remove` in one transaction, opening or creating
// the store (overwriteDamaged as for write).
bool writeAll(const StreamList &streams, const QStringList &remove = {}, bool overwriteDamaged = false);
// The same, but only into a store that exists and is ours: never creates one.
bool writeExisting(const StreamList &streams, const QStringList &remove = {});
// As writeAll and writeExisting, with what to write made inside the transaction from the store
// as it is then (see VirtualVolume::update): for what another program may have changed since
// this one read it.
using Make = std::function<VirtualVolume::Change(const VirtualVolume &)>;
bool update(const Make &make, bool overwriteDamaged = false);
bool updateExisting(const Make &make);

// What went wrong with the store, if anything (empty when it is fine or absent).
QString problem();
// The file and the reason the last write failed, as the message telling it names them.
QString writeFailure();
// The problem with the store as the user is told it, once per run; nothing after that, or
// when there is none.
std::optional<QString> problemToReport();
// What the user is to be told of a damaged store the last write set aside under a name other
// than the one the report gave; empty when nothing is. Taking it clears it.
QString takeSetAside();
void resetForTesting();
} // namespace PrefsStore
