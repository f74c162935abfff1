#include "platform/Announce.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {

// The notification a reader is shown: it stands beside the window it speaks for and is no child
// of it, so that walking the window never meets it. Its parent is the application: a reader
// speaks the dialogs a notice stands in before the notice itself ("Rotate dialog" before every
// angle the slider takes), where the words alone are what the user waits for.
class Notice : public QAccessibleInterface {
  public:
    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return near_ ? near_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? words_ : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::State state() const override { return {}; }

    void set(QWidget *near, const QString &words) {
        near_ = near;
        words_ = words;
    }
    const QString &words() const { return words_; }

  private:
    QPointer<QWidget> near_;
    QString words_;
};

Notice &notice() {
    static Notice *one = [] {
        auto *n = new Notice;
        QAccessible::registerAccessibleInterface(n); // the cache owns it from here
        return n;
    }();
    return *one;
}

} // namespace

void Announce::say(QWidget *near, const QString &words) {
    Notice &n = notice();
    n.set(near, words);
    if (!QAccessible::isActive() || words.isEmpty())
        return;
    QAccessibleEvent shown(&n, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString Announce::last() {
    return notice().words();
}
