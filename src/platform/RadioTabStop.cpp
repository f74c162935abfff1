/*
 * Moves a radio group's Tab stop by setting its buttons' focus policies. follow() makes a keeper
 * that works them out again at every toggle, and refresh() finds keepers by object name among a
 * root's descendants.
 */
#include "platform/RadioTabStop.h"

#include <QPointer>
#include <QRadioButton>
#include <algorithm>
#include <vector>

namespace RadioTabStop {
namespace {

// The group, kept by its first button.
class Keeper : public QObject {
  public:
    // A child of the first button, so a search from a common ancestor finds it and it dies with
    // that button.
    Keeper(QRadioButton *first, std::initializer_list<QRadioButton *> group)
        : QObject(first), buttons_(group.begin(), group.end()) {
        setObjectName(QString::fromLatin1(kName));
    }
    static constexpr char kName[] = "RadioTabStopKeeper";

    void place() const {
        const bool chosen = std::any_of(buttons_.begin(), buttons_.end(),
                                        [](const QPointer<QRadioButton> &b) { return b && b->isChecked(); });
        // With the second of three chosen, it gets StrongFocus and the others ClickFocus.
        for (const QPointer<QRadioButton> &b : buttons_)
            if (b)
                b->setFocusPolicy(!chosen || b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }

  private:
    // Qt nulls the entry of a destroyed button, and place() skips it.
    std::vector<QPointer<QRadioButton>> buttons_;
};

} // namespace

void follow(std::initializer_list<QRadioButton *> group) {
    if (group.size() == 0)
        return;
    auto *keeper = new Keeper(*group.begin(), group);
    for (QRadioButton *b : group)
        QObject::connect(b, &QRadioButton::toggled, keeper, [keeper] { keeper->place(); });
    keeper->place();
}

void refresh(QWidget *root) {
    for (const QObject *keeper : root->findChildren<QObject *>(QString::fromLatin1(Keeper::kName)))
        static_cast<const Keeper *>(keeper)->place();
}

} // namespace RadioTabStop
