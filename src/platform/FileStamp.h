#pragma once
// What a file was when the program read or wrote it: which file (device and inode), its size,
// its modification time to the nanosecond, and a hash of its bytes. Another program may
// write the file in place (a copy over it keeps the inode; a sync tool may even keep the
// time), or only touch it, or put the same bytes back under a new time: the bytes decide,
// and only a file of another size is known to differ without reading it.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct stat;

struct FileStamp {
    bool valid = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0, seconds = 0, nanoseconds = 0;
    QByteArray hash;

    // The stamp of an open file as `st` describes it, holding exactly `bytes`.
    static FileStamp of(const struct stat &st, QByteArrayView bytes);
    static QByteArray hashOf(QByteArrayView bytes);
    // A hash of the bytes that is the same in every run of the program, for what is kept on the
    // disk and compared by a later run (hashOf() is seeded afresh in each run).
    static QByteArray lastingHashOf(QByteArrayView bytes);

    enum class State : int { Unchanged, ChangedElsewhere, Gone };
    // The file at `path` (a name as FileNames decodes it) against this stamp: unchanged while
    // it holds the same bytes, whatever its time. A file that cannot be examined counts as
    // changed: it is never overwritten unasked.
    State onDisk(const QString &path) const;
};
