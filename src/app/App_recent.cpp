// The Open Recent list: its rules (newest on top, no duplicates, a limit) and its stored form,
// the "recents" stream of the preferences store: records of a little-endian Int32 length and
// that many bytes of the file's absolute path in UTF-8, oldest first (a name that is not UTF-8
// keeps its own bytes). The File menu's "Open Recent" submenu shows the list; every change is
// announced so that it follows.
#include "app/App.h"

#include "app/PrefsStore.h"

#include "platform/BinaryStream.h"
#include "platform/FileNames.h"

#include <QFileInfo>
#include <algorithm>

void App::setRecentitemslimit(std::int32_t value) {
    plimit = std::max<std::int32_t>(value, 0);
}

namespace {
const QString kRecentLimitStream = QStringLiteral("recentlimit");
const QString kRecentsStream = QStringLiteral("recents");

bool isOfferedLimit(std::int32_t n) {
    return n == 10 || n == 25 || n == 50;
}
} // namespace

// The oldest entries go until no more are listed than the limit; true when some went.
bool App::cutToLimit() {
    if (recents_.size() <= Recentitemslimit())
        return false;
    recents_.resize(Recentitemslimit());
    return true;
}

// The limit chosen in Preferences, kept in the store as one big-endian Int32; 0 when none was
// chosen or the stream holds anything but one of the offered limits.
std::int32_t App::recentLimitFrom(const std::optional<QByteArray> &bytes) {
    if (!bytes || bytes->size() != 4)
        return 0;
    BinaryStream in(*bytes);
    const std::int32_t n = in.ReadInt32();
    return isOfferedLimit(n) ? n : 0;
}

// The Open Recent list and its limit as stored.
void App::loadRecents(VirtualVolume *store) {
    const QStringList streams{kRecentLimitStream, kRecentsStream};
    const auto stored = store ? PrefsStore::readFrom(*store, streams)
                              : std::vector<std::optional<QByteArray>>(std::size_t(streams.size()));
    recentlimit = recentLimitFrom(stored[0]);
    setRecentitemslimit(recentlimit > 0 ? recentlimit : 10);
    if (stored[1])
        setRecentItemsData(*stored[1]);
}

// A limit chosen in Preferences holds at once (the list is cut to it now) and at the next start.
bool App::applyRecentLimit(std::int32_t limit) {
    recentlimit = limit;
    setRecentitemslimit(limit > 0 ? limit : 10);
    if (cutToLimit())
        emit recentsChanged();
    BinaryStream out;
    out.WriteInt32(limit);
    return PrefsStore::write(kRecentLimitStream, out.data(), true);
}

// The files a stored list names, newest first, without those that are gone. Reading stops at a
// tail too short for a length, or at a length that is negative or longer than what remains, so
// a damaged stream can never read past its end.
QStringList App::recentPathsIn(const QByteArray &data) {
    QStringList paths;
    BinaryStream in(data);
    while (in.remaining() >= 4) {
        const std::int32_t n = in.ReadInt32LE();
        if (n < 0 || n > in.remaining())
            break;
        const QString path = FileNames::decode(in.Read(n));
        if (!path.isEmpty() && FileNames::isFile(path))
            paths.prepend(path);
    }
    return paths;
}

// Loading: the newest ends on top.
void App::setRecentItemsData(const QByteArray &data) {
    recents_ = recentPathsIn(data) + recents_;
    recentsAsLoaded_ = recents_;
    emit recentsChanged();
}

// Another copy of the program may have written the list since this one read it. The files it
// added stay, below this copy's own and within the limit; those this copy took off (Clear Menu,
// a lower limit) stay off.
void App::keepOtherCopiesRecents() {
    const std::optional<QByteArray> stored = PrefsStore::read(kRecentsStream);
    if (!stored)
        return;
    const QStringList ours = recents_;
    auto inList = [](const QStringList &list, const QString &path) {
        return std::any_of(list.begin(), list.end(), [&](const QString &p) { return equals(p, path); });
    };
    for (const QString &path : recentPathsIn(*stored)) {
        if (recents_.size() >= Recentitemslimit())
            break;
        if (!inList(ours, path) && !inList(recentsAsLoaded_, path))
            recents_.append(path);
    }
    if (recents_ != ours)
        emit recentsChanged();
}

QByteArray App::RecentItemsData() const {
    BinaryStream out;
    for (auto it = recents_.crbegin(); it != recents_.crend(); ++it) {
        // An entry whose file is gone is written back unchanged: it may come back (a
        // removable disk), and the loader drops it at the next start if it has not.
        const QByteArray bytes = FileNames::encode(*it);
        out.WriteInt32LE(static_cast<std::int32_t>(bytes.size()));
        out.Write(bytes);
    }
    return out.data();
}

void App::Do_recent(const QString &path) {
    if (path.isEmpty())
        return;
    const QString file = QFileInfo(path).absoluteFilePath();
    recents_.removeIf([&](const QString &listed) { return equals(listed, file); });
    recents_.prepend(file);
    cutToLimit();
    emit recentsChanged();
}

// Two entries are one file when their canonical paths are equal (Linux names are
// case-sensitive); a file that no longer exists compares by its absolute path.
bool App::equals(const QString &a, const QString &b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    auto canonical = [](const QString &p) {
        const QFileInfo info(p);
        const QString c = info.canonicalFilePath();
        return c.isEmpty() ? info.absoluteFilePath() : c;
    };
    return canonical(a) == canonical(b);
}

bool App::clearOpenRecent() {
    if (!recents_.isEmpty()) {
        recents_.clear();
        emit recentsChanged();
    }
    return true;
}
