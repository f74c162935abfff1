#pragma once
// One plot as the user works on it: the plot, the history of its edits, the file it belongs to
// and the item waiting to be placed on it. There is one open document for the run; it is there
// before any application object or window, and those that work on it are handed it.
#include "app/PendingInsert.h"
#include "plot/EditHistory.h"
#include "plot/Plot.h"

#include <QString>
#include <optional>

class Document {
  public:
    // The document open: its plot is the one the history edits. It lives for the process.
    static Document &open();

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

    // ---- Placing ----
    // The item waiting to be placed: what the next click on the stage places. It stays armed
    // across stage windows and plots until it is placed or disarmed.
    PendingInsert pending;
    // The column count ("1", "2" or "3") of the grid page shown: it outlives the grid window,
    // which takes it up again when it opens; empty until a page is shown.
    QString gridColumns;

  private:
    std::optional<QString> file_;
    QString name_;
};

// Swaps the picture of what is armed (another view of it, or its scaled copy): placing on,
// the palette's Cancel shown with the current pending name, then the picture stored. What
// kind of thing is armed stays as it is.
void do_pick(const Picture &picture);

// Without a load-in palette, its reset still disarms the pending insert: installed as the
// program starts (and by programs that arm inserts without it).
void installPendingInsertHooks();
