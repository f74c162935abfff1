/*
 * Fills a view dictionary from the catalogue on two background threads, one for each set of view
 * rows. Both write to the same dictionary, whose own lock keeps them apart, and neither replaces a
 * picture already stored. Stopping is cooperative: a request is noticed between rows, so a picture
 * being read is finished first.
 */
#include "catalogue/ViewLoader.h"

#include "catalogue/CatalogueTable.h"
#include "catalogue/PictureCatalogue.h"
#include "catalogue/ViewDictionary.h"

#include <QLoggingCategory>
#include <exception>

Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)

namespace {
// Stores one thread's rows in order. Decoding uses QImage only: no pixmaps off the GUI thread.
class ViewLoadingThread : public QThread {
  public:
    ViewLoadingThread(ViewThread rows, ViewDictionary &dict, PictureCatalogue &catalogue, const char *name)
        : rows_(rows), dict_(dict), catalogue_(catalogue) {
        setObjectName(QString::fromLatin1(name));
    }

  protected:
    void run() override {
        for (const ViewRow &row : viewRows(rows_)) {
            if (isInterruptionRequested())
                return;
            const QString key = QString::fromUtf8(row.key);
            // An exception leaving run() would end the program, so it is caught inside the loop:
            // one bad row is logged and the next is still tried.
            try {
                // A key that another writer stored first (a plot read, an insert, an
                // on-the-spot lookup) keeps its picture: the outcome must not hang on timing.
                if (dict_.contains(key))
                    continue;
                // The check above spares a needless decode; setIfAbsent settles the case where
                // another writer stores the key while this picture is being read. A file that does
                // not load is stored as a null picture, so its key counts as present from then on.
                dict_.setIfAbsent(key, catalogue_.picture(QString::fromUtf8(row.file)));
            } catch (const std::exception &e) {
                qCWarning(lcCatalogue) << objectName() << "skipped" << key << e.what();
            } catch (...) {
                qCWarning(lcCatalogue) << objectName() << "skipped" << key;
            }
        }
    }

  private:
    ViewThread rows_;
    ViewDictionary &dict_;
    PictureCatalogue &catalogue_;
};
} // namespace

ViewLoader::ViewLoader(ViewDictionary &dict) : ViewLoader(dict, PictureCatalogue::shared()) {}

ViewLoader::ViewLoader(ViewDictionary &dict, PictureCatalogue &catalogue)
    : threadA_(std::make_unique<ViewLoadingThread>(ViewThread::A, dict, catalogue, "progthread")),
      threadB_(std::make_unique<ViewLoadingThread>(ViewThread::B, dict, catalogue, "progthreadB")) {}

// A QThread must not be destroyed while it runs. The threads also hold references to the
// dictionary and the catalogue, so both must outlive this loader.
ViewLoader::~ViewLoader() {
    stop();
}

void ViewLoader::start() {
    // If either thread still runs, neither is started again.
    if (isRunning())
        return;
    threadA_->start();
    threadB_->start();
}

void ViewLoader::requestStop() {
    threadA_->requestInterruption();
    threadB_->requestInterruption();
}

void ViewLoader::stop() {
    requestStop();
    wait();
}

bool ViewLoader::wait(QDeadlineTimer deadline) {
    // Both waits run before the results are joined, since a && between the calls would skip B once
    // A timed out. The deadline is a point in time, not a span for each: with 100 ms left and A
    // taking 70, B gets 30.
    const bool a = threadA_->wait(deadline);
    const bool b = threadB_->wait(deadline);
    return a && b;
}

bool ViewLoader::isRunning() const {
    return threadA_->isRunning() || threadB_->isRunning();
}

QThread *ViewLoader::progthread() const {
    return threadA_.get();
}

QThread *ViewLoader::progthreadB() const {
    return threadB_.get();
}
