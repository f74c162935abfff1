#include "menus/LateAltKey.h"

#include "platform/Hook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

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
            if (key->key() == Qt::Key_Alt && qobject_cast<QMenu *>(watched) && late(*key))
                return true;
            if (key->timestamp() != 0) {
                latestKey_ = std::max(latestKey_, key->timestamp());
                if (key->key() == Qt::Key_Alt && key->spontaneous())
                    altPressed_ = key->timestamp();
            }
            break;
        }
        default:
            break;
        }
        return false;
    }

  private:
    // Pressed before (or with) the key that opened the menu. A key handed on by a reader comes
    // without its time: it is the Alt last pressed, late, unless Alt was pressed again since.
    bool late(const QKeyEvent &alt) const {
        if (alt.timestamp() != 0)
            return alt.timestamp() <= menuOpenedBy_;
        return !alt.spontaneous() && altPressed_ <= menuOpenedBy_;
    }

    quint64 latestKey_ = 0;    // the time of the latest key seen
    quint64 altPressed_ = 0;   // the time Alt was last pressed, as the keyboard sent it
    quint64 menuOpenedBy_ = 0; // the time of the key that opened the latest menu
};
} // namespace

void LateAltKey::install() {
    static Once once;
    if (!qApp || !once.first())
        return;
    qApp->installEventFilter(new Filter(qApp));
}
