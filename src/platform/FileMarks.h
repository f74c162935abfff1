#pragma once
// Marks a save keeps on a file itself (on its inode, which every name of the file shares), for
// what stands beside one name of the file where a save through another name cannot see it:
// the complete copies that saves of it kept, and the moment it was last written whole in place
// (a journal or log an earlier writer left beside any name of it is older than that). Where the
// file system keeps no such marks there are none, and only what stands beside the name in
// hand is found.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct stat;

namespace FileMarks {

// The complete copies listed on the file `name` (none when it lists none or keeps no marks).
QStringList keptCopies(const QByteArray &name);
// Lists `copies` on the open file `fd`, flushed to the disk with it; an empty list takes the
// mark away. False where the file keeps no marks.
bool listKeptCopies(int fd, const QStringList &copies);

// The open file `fd` is about to be written whole in place: marked with the moment first.
void writingWhole(int fd);
// ... and once every byte of it is written, with what the bytes are (FileStamp::lastingHashOf).
void writtenWhole(int fd, const QByteArray &hash);

// Whether what an earlier writer left beside a name of the file `name` (a journal or log,
// described by `left`) is older than the file's last whole write: played over the file it
// would mix that earlier state into the plot written since. A leftover newer than the write
// outdates it only while the file still holds exactly the bytes that write left (nothing was
// written since, so nothing in it needs undoing).
bool outdatedBy(const QByteArray &name, const struct stat &left);

} // namespace FileMarks
