#include "menus/LateAltKey.h"

#include <QApplication>
#include <algorithm>
#include <QKeyEvent>
#include <QMenu>

namespace {
class Filter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *e) override {
        switch (e->type()) {
        case QEvent::ShortcutOverride: // the letter, as it reaches the shortcuts (before any reader)
            latestKey_ = std::max(latestKey_, static_cast<QKeyEvent *>(e)->timestamp());
            break;
        case QEvent::Show:
            if (qobject_cast<QMenu *>(watched))
                menuOpenedBy_ = latestKey_;
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(e);
            if (key->key() == Qt::Key_Alt && qobject_cast<QMenu *>(watched) && key->timestamp() != 0 &&
                key->timestamp() <= menuOpenedBy_)
                return true; // pressed before (or with) the key that opened the menu
            latestKey_ = std::max(latestKey_, key->timestamp());
            break;
        }
        default:
            break;
        }
        return false;
    }

  private:
    quint64 latestKey_ = 0;   // the time of the latest key seen
    quint64 menuOpenedBy_ = 0; // the time of the key that opened the latest menu
};
} // namespace

void LateAltKey::install() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new Filter(qApp));
}
