#pragma once
// Reading a document into the plot and saving the plot, with the application object keeping
// the document's identity (file, name, saved flag, Open Recent).
#include <QString>
#include <memory>

class App;
namespace Doc {
struct OpenedDocument;
}

namespace DocumentFiles {
// Opens and parses a document file, with the wait cursor and, for a read that runs long, a
// dialog naming the file. Throws Doc::DocumentError when it cannot be read.
std::shared_ptr<Doc::OpenedDocument> readDocumentFile(const QString &path);
// Reads the document at `path` into a fresh plot, which then belongs to that file; false (with
// the user told why) when it could not be read, leaving the stage, the identity and Open Recent
// as they were.
bool readfile(App &app, const QString &path);
// Save (into the plot's own file when it has one) or Save As (always asks for a file). True
// when the user called the save off (cancelled its dialog, or kept a file another program
// changed); false when it was written or failed (the failure told).
bool preparetosave(App &app, bool saveAs = false);
} // namespace DocumentFiles
