#pragma once
// A save in place keeps the complete new plot beside the file it writes, and while it writes,
// the file's first bytes are a note naming that copy: every name of the file, and any copy of
// it made meanwhile, reads as the old plot, the new one, or a stopped save naming its complete
// plot. Here: the copy's name, the note, and which copy a note leads to.
//
// The note is read from a file that may come from anywhere, so what it says leads nowhere by
// itself: the copy is looked for beside the file first, then in the folder the note names only
// when that folder is plainly one of the file's own (a canonical path holding a name of this
// very file). A copy there is the file's own when its name carries the file's device and inode;
// one beside the file named for another file (a folder copied whole gives its files new
// inodes) only when its bytes are the ones the note says its save kept.
#include <QByteArray>
#include <QString>
#include <optional>

struct stat;

namespace Doc::StoppedSave {

// The note stays within the first sector of the file, which the disk writes whole.
constexpr qsizetype kNoteBytes = 512;

// ".bandlayouter-saved-<device>-<inode>.bnx": the complete copy that saves of the one file
// `file` describes keep, beside `target`.
QString keptCopyOf(const QString &target, const struct stat &file);
// Whether `copy` is named as the copy saves of `file` keep: a copy another file's save kept is
// never removed for this one.
bool keptFor(const QString &copy, const struct stat &file);

// The note for a file whose complete plot, bytes of hash `hash` (FileStamp::lastingHashOf), is kept as
// `kept`: the magic line, the copy's name, its folder (left out when it does not fit), the hash,
// padded with zeros to kNoteBytes.
QByteArray note(const QString &kept, const QByteArray &hash);

struct Found {
    QString named;        // the copy as the note names it (or the file found in its place), for messages
    QString copy;         // this file's complete copy, where it is; empty: none
    bool foreign = false; // a file stands where the note leads, but is not known as this file's copy
};
// The note at the start of the file at `path`, and the complete copy of this file's it leads
// to; nothing when the file holds no note.
std::optional<Found> find(const QString &path);

// Whether the complete copy `copy` may still be wanted by a file beside it other than `except`:
// one whose device and inode its name carries, or one whose note names it.
bool wantedBeside(const QString &copy, const QString &except);

// Whether `folder` is one of the file's own folders: given as a canonical path (absolute, no
// "." or "..", no link on the way) and holding a name of the very file `file` describes.
bool ownFolder(const QString &folder, const struct stat &file);

} // namespace Doc::StoppedSave
