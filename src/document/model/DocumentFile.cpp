#include "document/model/DocumentFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace Doc {

namespace {

QString quoted(const QString &path) {
    return QStringLiteral("\u201C%1\u201D").arg(QFileInfo(path).fileName());
}

// A name beside the target that no file has yet.
QString temporaryBeside(const QString &path) {
    const QFileInfo info(path);
    const QString stem = QStringLiteral("%1/.%2.saving-%3-")
                             .arg(info.absolutePath(), info.fileName())
                             .arg(QCoreApplication::applicationPid());
    for (int i = 0;; ++i) {
        const QString candidate = stem + QString::number(i);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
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
        return OpenedDocument{std::move(*volume), std::move(read)};
    } catch (const VolumeError &e) {
        throw DocumentError(DocumentError::Kind::Open, QString::fromUtf8(e.what()));
    }
}

void saveInto(VirtualVolume &volume, const StreamList &streams) {
    try {
        volume.writeAll(streams);
    } catch (const VolumeError &e) {
        throw DocumentError(DocumentError::Kind::Write, QString::fromUtf8(e.what()));
    }
}

VirtualVolume saveAsNew(const QString &path, const StreamList &streams) {
    const QString temp = temporaryBeside(path);
    try {
        std::optional<VirtualVolume> fresh;
        try {
            fresh.emplace(VirtualVolume::create(temp, VirtualVolume::Kind::Document));
        } catch (const VolumeError &e) {
            throw DocumentError(DocumentError::Kind::Create, QString::fromUtf8(e.what()));
        }
        try {
            fresh->writeAll(streams);
        } catch (const VolumeError &e) {
            throw DocumentError(DocumentError::Kind::Write,
                                QStringLiteral("%1 could not be saved: %2").arg(quoted(path), QString::fromUtf8(e.what())));
        }
        fresh.reset(); // closed before the rename, so nothing is left in a journal
        if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) != 0)
            throw DocumentError(DocumentError::Kind::Create,
                                QStringLiteral("%1 could not be replaced.").arg(quoted(path)));
    } catch (const DocumentError &) {
        QFile::remove(temp);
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
