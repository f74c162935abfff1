#include "app/PrefsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

namespace {
QString g_problem;
QString g_writeError;
bool g_reported = false;
bool g_damaged = false; // the last opening found the file there but no sound store in it
QString g_aside;        // where a damaged store is kept once it is set aside; named once
QString g_setAside;     // what the user is to be told of a store set aside, until it is taken
ProgramPrefs g_prefs;   // the settings in force, read from the store at start-up

// The name a damaged store is kept under beside the new one: chosen the first time it is
// needed, so that what the message says is where the file goes.
QString asideName() {
    if (g_aside.isEmpty() || QFileInfo::exists(g_aside)) {
        const QString stem = PrefsStore::path() + QStringLiteral(".damaged-") +
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        g_aside = stem;
        for (int n = 2; QFileInfo::exists(g_aside); ++n)
            g_aside = stem + QStringLiteral("-%1").arg(n);
    }
    return g_aside;
}

// The nearest folder on the way to `folder` that exists: the one that could not be written
// when `folder` could not be made.
QString nearestExisting(QString folder) {
    while (!folder.isEmpty() && !QFileInfo::exists(folder)) {
        const QString up = QFileInfo(folder).absolutePath();
        if (up == folder)
            break;
        folder = up;
    }
    return folder;
}
} // namespace

ProgramPrefs &PrefsStore::prefs() {
    return g_prefs;
}

QString PrefsStore::path() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Bandlayouter/BandlayouterPrefs");
}

std::optional<VirtualVolume> PrefsStore::openExisting() {
    const QString p = path();
    if (!QFileInfo::exists(p))
        return std::nullopt;
    try {
        g_damaged = false;
        return VirtualVolume::open(p, VirtualVolume::Kind::Preferences);
    } catch (const VolumeError &e) {
        g_problem = QString::fromUtf8(e.what());
        g_damaged = e.damaged();
        return std::nullopt;
    }
}

std::optional<VirtualVolume> PrefsStore::openOrCreate() {
    const QString p = path();
    if (QFileInfo::exists(p))
        return openExisting();
    const QString folder = QFileInfo(p).absolutePath();
    if (!QDir().mkpath(folder)) {
        g_problem =
            QStringLiteral(
                "\u201C%1\u201D could not be created: the folder \u201C%2\u201D cannot be written to.")
                .arg(QFileInfo(p).fileName(), QDir::toNativeSeparators(nearestExisting(folder)));
        return std::nullopt;
    }
    try {
        return VirtualVolume::create(p, VirtualVolume::Kind::Preferences);
    } catch (const VolumeError &e) {
        g_problem = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

std::optional<QByteArray> PrefsStore::read(const QString &stream) {
    auto vol = openExisting();
    if (!vol)
        return std::nullopt;
    return readFrom(*vol, {stream}).front();
}

std::vector<std::optional<QByteArray>> PrefsStore::readFrom(VirtualVolume &store,
                                                            const QStringList &streams) {
    std::vector<std::optional<QByteArray>> out(std::size_t(streams.size()));
    for (qsizetype i = 0; i < streams.size(); ++i) {
        try {
            out[std::size_t(i)] = store.read(streams[i]);
        } catch (const VolumeError &e) {
            g_problem = QString::fromUtf8(e.what());
        }
    }
    return out;
}

namespace {
// Opening has just recorded its reason in g_problem when it gave no volume.
bool writeInto(std::optional<VirtualVolume> &vol, const PrefsStore::Make &make) {
    if (!vol) {
        g_writeError =
            g_problem.isEmpty() ? QStringLiteral("The file could not be opened or created.") : g_problem;
        return false;
    }
    try {
        vol->update(make);
        g_writeError.clear();
        return true;
    } catch (const VolumeError &e) {
        g_problem = QString::fromUtf8(e.what());
        g_writeError = g_problem;
        return false;
    }
}
} // namespace

bool PrefsStore::write(const QString &stream, const QByteArray &data, bool overwriteDamaged) {
    return writeAll({{stream, data}}, {}, overwriteDamaged);
}

bool PrefsStore::writeAll(const StreamList &streams, const QStringList &remove, bool overwriteDamaged) {
    return update(
        [&](const VirtualVolume &) {
            return VirtualVolume::Change{streams, remove};
        },
        overwriteDamaged);
}

bool PrefsStore::update(const Make &make, bool overwriteDamaged) {
    auto vol = openOrCreate();
    // Only a file that is there and is no sound store is set aside; one that is locked by another
    // program or may not be read may be whole, and is left alone (the write fails and says so).
    if (!vol && overwriteDamaged && g_damaged && QFileInfo(path()).isFile()) {
        // Keep the damaged file beside the new store rather than destroying it. The user has
        // been told where already, unless the name promised was taken meanwhile.
        const QString promised = g_reported ? g_aside : QString();
        const QString aside = asideName();
        if (QFile::rename(path(), aside)) {
            g_problem.clear(); // the store from here on is a sound one
            g_damaged = false;
            vol = openOrCreate();
            if (aside != promised)
                g_setAside = QStringLiteral("Your preferences file could not be read, so a new one has been "
                                            "started. The old file is kept as: ") +
                             QDir::toNativeSeparators(aside);
            g_reported = true;
        }
    }
    return writeInto(vol, make);
}

bool PrefsStore::writeExisting(const StreamList &streams, const QStringList &remove) {
    return updateExisting([&](const VirtualVolume &) { return VirtualVolume::Change{streams, remove}; });
}

bool PrefsStore::updateExisting(const Make &make) {
    auto vol = openExisting();
    return writeInto(vol, make);
}

QString PrefsStore::problem() {
    return g_problem;
}

QString PrefsStore::writeFailure() {
    return QDir::toNativeSeparators(path()) + QStringLiteral("\n") + g_writeError;
}

std::optional<QString> PrefsStore::problemToReport() {
    if (g_problem.isEmpty() || g_reported)
        return std::nullopt;
    g_reported = true;
    if (g_damaged) {
        // A damaged store is set aside the first time the user changes a setting: say so now,
        // and where it will be kept, so that nothing needs saying then.
        return QStringLiteral("Your preferences could not be read, so the defaults are used for now. "
                              "The file is left as it was until you change a setting; then a new one is "
                              "started and the old file is kept as: ") +
               QDir::toNativeSeparators(asideName()) + QStringLiteral("\n") + g_problem;
    }
    return QStringLiteral("Your preferences could not be read, so the defaults are used for now. "
                          "The file is left as it was: ") +
           QDir::toNativeSeparators(path()) + QStringLiteral("\n") + g_problem;
}

QString PrefsStore::takeSetAside() {
    return std::exchange(g_setAside, QString());
}

void PrefsStore::resetForTesting() {
    g_damaged = false;
    g_aside.clear();
    g_setAside.clear();
    g_problem.clear();
    g_writeError.clear();
    g_reported = false;
}
