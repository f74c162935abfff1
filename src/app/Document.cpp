#include "app/Document.h"

#include <QFileInfo>

Document::Document(EditHistory &edits) : plot(edits.plot()), history(edits) {}

void Document::setFile(const QString &path) {
    file_ = path;
    name_ = QFileInfo(path).fileName();
}

void Document::dropFile() {
    file_.reset();
    name_.clear();
}
