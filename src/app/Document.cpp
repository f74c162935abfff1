/*
 * Ties a plot to its edit history, its file and the insert waiting to be placed, and gives the
 * load-in reset a way to disarm that insert.
 */
#include "app/Document.h"

#include "app/LoadInHooks.h"

#include <QFileInfo>

Document &Document::open() {
    static Document document(EditHistory::current());
    return document;
}

Document::Document(EditHistory &edits) : plot(edits.plot()), history(edits) {}

void Document::setFile(const QString &path) {
    file_ = path;
    name_ = QFileInfo(path).fileName();
}

void Document::dropFile() {
    file_.reset();
    name_.clear();
}

void installPendingInsertHooks() {
    LoadInHooks::setDisarm([] { Document::open().pending.clear(); });
}

// Unlike PendingInsert::arm(), this leaves the kind and name alone and does not call
// armedChanged().
void do_pick(const Picture &picture) {
    PendingInsert &pending = Document::open().pending;
    pending.placing = true;
    LoadInHooks::showCancel(pending.pick_name);
    pending.pick_pic = picture;
}
