#pragma once
// Plot documents on disk: opening one (read whole into memory, nothing left connected to the
// file) and saving one (a complete new file renamed over the old). Nothing here shows a
// dialog: failures come back as DocumentError with the message to show.
#include "document/model/read_streams.h"
#include "platform/PictureBlob.h"
#include "platform/VirtualVolume.h"

#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

namespace Doc {

// A journal or log that a program which stopped while writing a plot's file left beside it, and
// that would make the file another whole plot: opening never plays it, it offers it.
struct LeftChange {
    QStringList files; // the journal or log, beside the file
    QString message;   // what it is and what applying it would change, in words
    QByteArray hash;   // of the plot it makes: applyLeftChange() checks it still makes that plot
};

class DocumentError : public std::runtime_error {
  public:
    enum class Kind { Open, Create, Write };
    DocumentError(Kind kind, const QString &message, const QString &completeCopy = {})
        : std::runtime_error(message.toStdString()), kind_(kind), message_(message),
          completeCopy_(completeCopy) {}
    DocumentError(Kind kind, const QString &message, const LeftChange &change)
        : std::runtime_error(message.toStdString()), kind_(kind), message_(message), leftChange_(change) {}
    Kind kind() const { return kind_; }
    QString message() const { return message_; }
    // The file holds a save that stopped part-way, and this is the complete plot it kept, there
    // to be put back with restoreStoppedSave(). Empty otherwise.
    QString completeCopy() const { return completeCopy_; }
    // The file cannot be read as it is, but a journal or log beside it would make it a whole plot
    // again, there to be applied with applyLeftChange(). Nothing otherwise.
    const std::optional<LeftChange> &leftChange() const { return leftChange_; }

  private:
    Kind kind_;
    QString message_;
    QString completeCopy_;
    std::optional<LeftChange> leftChange_;
};

// The document file extensions, the first one for new documents.
QStringList documentExtensions();
// The file-dialog filter of plot documents.
QString documentFilter();
// The name with ".bnx" added when it ends in none of the document extensions.
QString withDocumentExtension(const QString &path);

// The largest file a plot makes. A document is read whole into memory before its streams are
// checked, so its file may take no more than the plot itself may once open: its pictures at
// their pixel budget, four bytes a pixel, and its input list at its limit. A larger file is
// refused as no plot before it is read, and a plot whose file would be larger is not saved.
constexpr qint64 kMaxDocumentBytes = PictureBlob::kPlotPixelBudget * 4 + kMaxListBytes;
// The limit as messages say it: "272 MB (285,212,672 bytes)".
QString documentLimitInWords();

struct OpenedDocument {
    VirtualVolume volume;
    ReadResult read;
    // A journal or log beside the file, which opening leaves as it is: what to tell the user of
    // one that was not offered (empty when there is nothing to tell: none, or one that changes
    // nothing) ...
    QString leftAlone;
    // ... or one that would make the file another whole plot, for the user to decide on.
    std::optional<LeftChange> offered;
};

// Opens and parses a document. Refuses (DocumentError::Kind::Open, the message naming the
// file) what is not a readable Bandlayouter document: a missing or foreign file, the
// preferences store, a damaged database, a document without `thedata` or whose `thedata` ends
// before its head (window size, flags, item count, input list, plot name) is complete, a
// document whose pictures would decode beyond the plot's pixel budget, and one whose input
// list is longer than a plot may hold; a file larger than kMaxDocumentBytes is refused for its
// size, naming the bound. Our temporary files of a save that never finished are swept from its
// folder; nothing else is written. A journal or write-ahead log that a writer left beside it is
// never played: what it would make of the file is worked out on a private copy, and it is left
// as it is (OpenedDocument::leftAlone says why) when it is older than the file's last save in
// place, would leave no whole plot (another file's journal, garbage), or the file may not be
// written; one that would make the file another whole plot is offered (OpenedDocument::offered,
// or DocumentError::leftChange() when the file cannot be read as it is). A file that a writer
// holds now is in use.
OpenedDocument openDocument(const QString &path, const ReadOptions &options = {});

// Every save: a complete new document written beside `path` under a temporary name of ours,
// flushed to the disk, then renamed over the file, so the file is at every moment either the
// old plot or the new one, whole and with nothing beside it. A link is saved through (it stays
// a link); the file replaced keeps its permissions, owner and group; a read-only file is not
// replaced. A file with other names (hard links), or whose owner or group the system does not
// let a new file have, is written over in place instead, so that it keeps them: the complete
// new plot is kept beside it first (".bandlayouter-saved-<device>-<inode>.bnx"), and while the
// file is written its first bytes are a note naming that copy (and what its bytes are), so that
// every name of the file and any copy of it reads as the old plot, the new one, or a stopped save
// that names the complete plot (openDocument() refuses it so, offering the copy with
// DocumentError::completeCopy() when it is this file's own: see StoppedSave.h). The copy goes
// once the file is whole; it is listed on the file itself first, so that a later save of the
// file through any of its names, in one of its own folders, removes one that a stopped save left.
// The file is marked as written whole then, so that a journal an earlier writer left beside any
// name of it is never offered over it (see openDocument()).
// A file in a folder that takes no new file is not saved (Kind::Write, saying so), nor is a
// plot whose file would be larger than kMaxDocumentBytes.
// Returns the file as written (its path and stamp, not its contents), which a later save checks against.
// Kind::Create when the file cannot be made or replaced there, Kind::Write when writing it
// failed; `path` is untouched either way, and no temporary file stays.
VirtualVolume saveAsNew(const QString &path, const StreamList &streams);

// Puts the complete plot that a stopped save of `path` kept (DocumentError::completeCopy())
// back as `path`, in place as the save would have, and removes the copy once it is the plot's
// own file that is whole. Nothing to do when `path` holds no stopped save. Throws
// DocumentError (Kind::Write) saying why, the file as it was or still naming the copy.
void restoreStoppedSave(const QString &path);

// Applies the journal or log `change` offers to the file at `path`, once it still makes the plot
// it offered: the plot it makes is saved over the file as any save is, and the journal or log
// goes with the old file. Throws DocumentError (Kind::Write) saying why, the file as it was.
void applyLeftChange(const QString &path, const LeftChange &change);

// The moments of a save, for tests that stop a save there as a crash would.
// Wrote: after each write, flush, rename or cut of the save that reaches the system.
enum class SaveStep { Started, Flushed, Renamed, Wrote };
void setSaveStepHookForTesting(std::function<void(SaveStep)> hook);

} // namespace Doc

namespace Doc {
// The name the Save dialog suggests: from the plot's name for an untitled plot ("Untitled.bnx"
// when it has none), from the file's name for Save As; leading blanks dropped. Empty: none.
QString suggestedFileName(bool saved, const QString &fileName, const QString &plotName);
} // namespace Doc
