#pragma once
// One plot as the user works on it: the plot, the history of its edits and the file it belongs
// to. The application object owns the one open document and hands it to what works on it.
#include "plot/EditHistory.h"
#include "plot/Plot.h"

#include <QString>
#include <optional>

class Document {
  public:
    // The document of `history`'s plot, with no file yet.
    explicit Document(EditHistory &edits);
    Document(const Document &) = delete;
    Document &operator=(const Document &) = delete;

    Plot &plot;
    EditHistory &history;

    // ---- The file it belongs to ----
    // The document's file, absent while it has none (a new plot, or one whose file was dropped).
    const std::optional<QString> &file() const { return file_; }
    // The file's path, "" while it has none.
    QString path() const { return file_.value_or(QString()); }
    // The name it goes by (the title, the save question, the names the save dialogs suggest):
    // its file's name; before it has a file, the name an export gave it; else "". Export writes
    // the name it gives into it.
    QString &fileName() { return name_; }
    const QString &fileName() const { return name_; }
    // From now on the document is the file at `path` (read from it, or written into it).
    void setFile(const QString &path);
    // The document has no file and no name any more.
    void dropFile();

  private:
    std::optional<QString> file_;
    QString name_;
};
