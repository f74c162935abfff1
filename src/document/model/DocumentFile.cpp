#include "document/model/DocumentFile.h"

#include "platform/PictureBlob.h"
#include "platform/WriteReason.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Doc {

namespace {

QString quoted(const QString &path) {
    return QStringLiteral("\u201C%1\u201D").arg(QFileInfo(path).fileName());
}

// A save writes ".bandlayouter-saving-<pid>-<n>.bnx" beside its target: short whatever the
// target's name (a file name holds at most 255 bytes, and SQLite adds "-journal"), and
// recognisable, so that one left by a save that never finished can be swept away later.
const QString kTemporaryPrefix = QStringLiteral(".bandlayouter-saving-");
const QRegularExpression kTemporaryName(
    QStringLiteral("^\\.bandlayouter-saving-(\\d+)-\\d+\\.bnx(-journal|-wal|-shm)?$"));
const QStringList kSqliteCompanions{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// When this program started: a temporary file older than that belongs to no save of ours.
const QDateTime kProgramStarted = QDateTime::currentDateTimeUtc();

// A name beside the target that no file has yet.
QString temporaryBeside(const QString &path) {
    const QString stem = QStringLiteral("%1/%2%3-").arg(QFileInfo(path).absolutePath(), kTemporaryPrefix).arg(
        QCoreApplication::applicationPid());
    for (int i = 0;; ++i) {
        const QString candidate = stem + QString::number(i) + QStringLiteral(".bnx");
        if (!QFileInfo::exists(candidate) && !QFileInfo::exists(candidate + QStringLiteral("-journal")))
            return candidate;
    }
}

void removeTemporary(const QString &temp) {
    QFile::remove(temp);
    for (const QString &companion : kSqliteCompanions)
        QFile::remove(temp + companion);
}

bool processRuns(qint64 pid) {
    return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// Removes this program's temporary files that a save in an earlier run left in `folder`
// (a crash, a power cut): those older than this run whose process is gone, or is this one.
void sweepStaleTemporaries(const QString &folder) {
    const QDir dir(folder);
    const qint64 self = QCoreApplication::applicationPid();
    const QFileInfoList found = dir.entryInfoList({kTemporaryPrefix + QLatin1Char('*')},
                                                   QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : found) {
        const QRegularExpressionMatch m = kTemporaryName.match(info.fileName());
        if (!m.hasMatch() || info.lastModified() >= kProgramStarted)
            continue;
        const qint64 pid = m.captured(1).toLongLong();
        if (pid == self || !processRuns(pid))
            QFile::remove(info.absoluteFilePath());
    }
}

// The file a save to `path` replaces: a link is saved through, so that it stays a link and the
// file it points at gets the plot, as a save into the open file does.
QString throughLinks(const QString &path) {
    QFileInfo info(path);
    for (int hops = 0; info.isSymLink() && hops < 40; ++hops) {
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            break;
        info.setFile(target);
    }
    return info.absoluteFilePath();
}

QString reasonOf(const VolumeError &e) {
    return e.reason().isEmpty() ? QString::fromUtf8(e.what()) : e.reason();
}

QString writeReason(const QString &path, const VolumeError &e) {
    return writeFailureReason(path, reasonOf(e));
}

} // namespace

QStringList documentExtensions() {
    return {QStringLiteral(".bnx"), QStringLiteral(".kvq"), QStringLiteral(".zvq"), QStringLiteral(".stg"),
            QStringLiteral(".bnxm")};
}

QString documentFilter() {
    return QStringLiteral("Bandlayouter documents (*.bnx *.kvq *.zvq *.stg *.bnxm)");
}

QString withDocumentExtension(const QString &path) {
    for (const QString &ext : documentExtensions())
        if (path.endsWith(ext, Qt::CaseInsensitive))
            return path;
    return path + documentExtensions().first();
}

OpenedDocument openDocument(const QString &path, const ReadOptions &options) {
    std::optional<VirtualVolume> volume;
    try {
        volume.emplace(VirtualVolume::open(path, VirtualVolume::Kind::Document));
        if (!volume->exists(QStringLiteral("thedata")))
            throw DocumentError(DocumentError::Kind::Open,
                                QStringLiteral("%1 holds no plot and cannot be opened.").arg(quoted(path)));
        VirtualVolume &v = *volume;
        ReadResult read = readStreams([&v](const QString &name) { return v.read(name); }, options);
        // Without the head of thedata there is no plot to show, and opening an empty one
        // under this file's name would let a later Save overwrite whatever the file holds.
        if (read.overBudget)
            throw DocumentError(
                DocumentError::Kind::Open,
                QStringLiteral("%1 cannot be opened: its pictures would take more than %2, more than a plot may "
                               "hold.")
                    .arg(quoted(path), PictureBlob::budgetInWords()));
        if (!read.has.plotHead)
            throw DocumentError(DocumentError::Kind::Open,
                                QStringLiteral("%1 is damaged and cannot be read.").arg(quoted(path)));
        return OpenedDocument{std::move(*volume), std::move(read)};
    } catch (const VolumeError &e) {
        throw DocumentError(DocumentError::Kind::Open, QString::fromUtf8(e.what()));
    }
}

void saveInto(VirtualVolume &volume, const StreamList &streams) {
    sweepStaleTemporaries(QFileInfo(volume.path()).absolutePath());
    try {
        volume.writeAll(streams);
    } catch (const VolumeError &e) {
        throw DocumentError(DocumentError::Kind::Write, QStringLiteral("%1 could not be saved: %2")
                                                            .arg(quoted(volume.path()), writeReason(volume.path(), e)));
    }
}

VirtualVolume saveAsNew(const QString &path, const StreamList &streams) {
    const QString target = throughLinks(path);
    sweepStaleTemporaries(QFileInfo(target).absolutePath());
    const QString temp = temporaryBeside(target);
    // Every message names the user's file; the temporary file is ours alone.
    try {
        std::optional<VirtualVolume> fresh;
        try {
            fresh.emplace(VirtualVolume::create(temp, VirtualVolume::Kind::Document));
        } catch (const VolumeError &e) {
            throw DocumentError(DocumentError::Kind::Create,
                                QStringLiteral("%1 could not be created: %2").arg(quoted(path), writeReason(path, e)));
        }
        try {
            fresh->writeAll(streams);
        } catch (const VolumeError &e) {
            throw DocumentError(DocumentError::Kind::Write,
                                QStringLiteral("%1 could not be saved: %2").arg(quoted(path), writeReason(path, e)));
        }
        fresh.reset(); // closed before the rename, so nothing is left in a journal
        if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target).constData()) != 0) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            throw DocumentError(DocumentError::Kind::Create,
                                QStringLiteral("%1 could not be replaced: %2").arg(quoted(path), reason));
        }
    } catch (...) {
        // Whatever stopped the save, nothing of it stays behind.
        removeTemporary(temp);
        throw;
    }
    try {
        return VirtualVolume::open(path, VirtualVolume::Kind::Document);
    } catch (const VolumeError &e) {
        throw DocumentError(DocumentError::Kind::Write, QString::fromUtf8(e.what()));
    }
}

} // namespace Doc

namespace Doc {
QString suggestedFileName(bool saved, const QString &fileName, const QString &plotName) {
    auto leftTrimmed = [](const QString &s) {
        qsizetype i = 0;
        while (i < s.size() && s.at(i).isSpace())
            ++i;
        return s.mid(i);
    };
    if (!saved)
        return plotName.isEmpty() ? QStringLiteral("Untitled.bnx") : leftTrimmed(plotName) + QStringLiteral(".bnx");
    if (!fileName.isEmpty())
        return leftTrimmed(fileName);
    return leftTrimmed(plotName);
}
} // namespace Doc
