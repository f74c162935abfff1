#include "platform/ButtonAccessible.h"

#include "platform/CanvasControl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>

namespace ButtonAccessible {
namespace {

constexpr char kButton[] = "blActsAsButton";

// What a toggle button's state is read from, kept on the canvas as a child object.
class ToggleSource : public QObject {
  public:
    ToggleSource(QObject *parent, std::function<bool()> isOn) : QObject(parent), isOn_(std::move(isOn)) {}
    bool on() const { return isOn_ && isOn_(); }
    bool told = false; // the state a reader was last told

  private:
    std::function<bool()> isOn_;
};

ToggleSource *toggleOf(const QObject *canvas) {
    return canvas->findChild<ToggleSource *>(QString(), Qt::FindDirectChildrenOnly);
}

class ButtonInterface : public QAccessibleWidget {
  public:
    explicit ButtonInterface(QWidget *w) : QAccessibleWidget(w, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (const ToggleSource *t = toggleOf(widget())) {
            s.checkable = true;
            s.checked = t->on();
        }
        return s;
    }
    // A tool tip that only repeats the name is not said twice.
    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Description && own == QAccessibleWidget::text(QAccessible::Name))
            return {};
        return own;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override {
        if (action != pressAction() || !widget()->isEnabled())
            return;
        // The button's own key: the same act as a click, through the canvas's handler.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
    }
};

QAccessibleInterface *factory(const QString &, QObject *object) {
    if (auto *c = qobject_cast<CanvasControl *>(object); c && c->property(kButton).toBool())
        return new ButtonInterface(c);
    return nullptr;
}

} // namespace

void makeButton(CanvasControl *canvas) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
    canvas->setProperty(kButton, true);
    // A plain interface made before the canvas became a button (Qt makes one as the name is
    // set) is let go, so that the next question meets the button.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(canvas);
        made && !dynamic_cast<ButtonInterface *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void makeToggle(CanvasControl *canvas, std::function<bool()> isOn) {
    delete toggleOf(canvas);
    auto *t = new ToggleSource(canvas, std::move(isOn));
    t->told = t->on();
}

void refresh(CanvasControl *canvas) {
    ToggleSource *t = canvas ? toggleOf(canvas) : nullptr;
    if (!t || t->on() == t->told)
        return;
    t->told = t->on();
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent e(canvas, changed);
    QAccessible::updateAccessibility(&e);
}

} // namespace ButtonAccessible
