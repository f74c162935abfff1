/*
 * Opens, reads and writes the preferences file as a volume of named streams, turning a VolumeError
 * into an empty result or false and keeping its text. The writes open the volume first and then
 * share one helper, which settles the error text shown later. That text and the once-only flag are
 * file-level state, so a later failure replaces an earlier reason.
 */
#include "library/PrefsStore.h"

#include "platform/Dialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// The latest reason an open, read or write failed; a later success does not clear it, only setting
// a damaged file aside or the test reset does.
QString g_problem;
QString g_writeError;
bool g_reported = false;
} // namespace

QString PrefsStore::path() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Without this fallback an empty location would put the path at the root of the file system.
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Bandlayouter/BandlayouterPrefs");
}

std::optional<VirtualVolume> PrefsStore::openExisting() {
    const QString p = path();
    // A missing file is no problem to report, so g_problem stays untouched.
    if (!QFileInfo::exists(p))
        return std::nullopt;
    try {
        return VirtualVolume::open(p, VirtualVolume::Kind::Preferences);
    } catch (const VolumeError &e) {
        g_problem = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

std::optional<VirtualVolume> PrefsStore::openOrCreate() {
    const QString p = path();
    // An existing file that fails to open gives nothing here; it never falls through to create.
    if (QFileInfo::exists(p))
        return openExisting();
    try {
        QDir().mkpath(QFileInfo(p).absolutePath());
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

std::vector<std::optional<QByteArray>> PrefsStore::readFrom(VirtualVolume &store, const QStringList &streams) {
    std::vector<std::optional<QByteArray>> out(std::size_t(streams.size()));
    for (qsizetype i = 0; i < streams.size(); ++i) {
        // The try sits inside the loop so that one unreadable stream leaves just its own slot
        // empty and the rest are still read.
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
bool writeInto(std::optional<VirtualVolume> &vol, const StreamList &streams, const QStringList &remove) {
    // g_problem is empty here when writeExisting found no file and nothing had failed before,
    // hence the general text.
    if (!vol) {
        g_writeError = g_problem.isEmpty() ? QStringLiteral("The file could not be opened or created.") : g_problem;
        return false;
    }
    try {
        vol->writeAll(streams, remove);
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
    auto vol = openOrCreate();
    if (!vol && overwriteDamaged && QFileInfo::exists(path())) {
        // Keep the damaged file beside the new store rather than destroying it.
        const QString aside = path() + QStringLiteral(".damaged-") +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
        // QFile::rename does not overwrite, so when it fails the damaged file stays put, vol stays
        // empty and writeInto returns false with the reason from opening.
        if (QFile::rename(path(), aside)) {
            g_problem.clear(); // the store from here on is a sound one
            vol = openOrCreate();
        }
    }
    return writeInto(vol, streams, remove);
}

bool PrefsStore::writeExisting(const StreamList &streams, const QStringList &remove) {
    auto vol = openExisting();
    return writeInto(vol, streams, remove);
}

QString PrefsStore::problem() { return g_problem; }

QString PrefsStore::writeError() { return g_writeError; }

void PrefsStore::reportWriteFailure(QWidget *parent, const QString &what) {
    Dialogs::message(parent, what, QDir::toNativeSeparators(path()) + QStringLiteral("\n") + g_writeError);
}

void PrefsStore::reportProblemOnce() {
    // The flag is set only when there is a problem to show, so an early call without one does not
    // use up the report.
    if (g_problem.isEmpty() || g_reported)
        return;
    g_reported = true;
    Dialogs::MsgBox(QStringLiteral("Your preferences could not be read, so the defaults are used for now. "
                                   "The file is left as it was: ") +
                    QDir::toNativeSeparators(path()) + QStringLiteral("\n") + g_problem);
}

void PrefsStore::resetForTesting() {
    g_problem.clear();
    g_writeError.clear();
    g_reported = false;
}
