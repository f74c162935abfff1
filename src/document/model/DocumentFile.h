#pragma once
// Plot documents on disk: opening one for reading, and the two ways a save reaches the file.
// Saving into the open document is one transaction (every stream or none); a new file, or
// Save As onto another file, is written to a temporary file beside the target and renamed
// over it, so the target is either its old self or the complete new document. Nothing here
// shows a dialog: failures come back as DocumentError with the message to show.
#include "document/model/read_streams.h"
#include "platform/VirtualVolume.h"

#include <QString>
#include <stdexcept>

namespace Doc {

class DocumentError : public std::runtime_error {
  public:
    enum class Kind { Open, Create, Write };
    DocumentError(Kind kind, const QString &message)
        : std::runtime_error(message.toStdString()), kind_(kind), message_(message) {}
    Kind kind() const { return kind_; }
    QString message() const { return message_; }

  private:
    Kind kind_;
    QString message_;
};

// The document file extensions, the first one for new documents.
QStringList documentExtensions();
// The file-dialog filter of plot documents.
QString documentFilter();
// The name with ".bnx" added when it ends in none of the document extensions.
QString withDocumentExtension(const QString &path);

struct OpenedDocument {
    VirtualVolume volume;
    ReadResult read;
};

// Opens and parses a document. Refuses (DocumentError::Kind::Open, the message naming the
// file) what is not a readable Bandlayouter document: a missing or foreign file, the
// preferences store, a damaged database, a document without `thedata` or whose `thedata` ends
// before its head (window size, flags, item count, input list, plot name) is complete, and a
// document whose pictures would decode beyond the plot's pixel budget.
OpenedDocument openDocument(const QString &path, const ReadOptions &options = {});

// Rewrites the streams of the open document in one transaction (Kind::Write on failure;
// the file keeps its earlier content).
void saveInto(VirtualVolume &volume, const StreamList &streams);

// Writes a complete new document at `path` through a temporary file in the same folder and
// returns the document opened there. Kind::Create when the file cannot be made there,
// Kind::Write when writing it failed; `path` is untouched either way.
VirtualVolume saveAsNew(const QString &path, const StreamList &streams);

} // namespace Doc

namespace Doc {
// The name the Save dialog suggests: from the plot's name for an untitled plot ("Untitled.bnx"
// when it has none), from the file's name for Save As; leading blanks dropped. Empty: none.
QString suggestedFileName(bool saved, const QString &fileName, const QString &plotName);
} // namespace Doc
