#pragma once
// What a screen reader is sent and reads, heard through Qt's accessibility update handler in the
// running program: the fixture of the screen-reader tests, with the events heard since the last
// clear and the stage's items as the reader meets them.
#include "flows/FlowFixture.h"

#include "common/QStringPrinter.h"

#include "inputlist/GridListWindow.h"
#include "stage/StageWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>
#include <vector>

namespace ScreenReaderHeard {

// One event a reader was sent: what it was, what the reader would read of its object then, and
// whether a reader speaks it (see listen()).
struct Heard {
    QAccessible::Event type;
    QString name;
    QAccessible::Role role;
    QObject *object;
    bool spoken;
    // A change of a window's activation, which the bridge sends as the window's activation or
    // deactivation by what the window reads as it sends it: `active`. For a focus, `active` is
    // whether the focused object's window reads as active then.
    bool activation;
    bool active;
    QObject *window; // the focused object's window then
    // What the reader finds above the object: it speaks the dialogs on the way before the object.
    QAccessible::Role parentRole;
};

inline std::vector<Heard> &heard() {
    static std::vector<Heard> events;
    return events;
}

// The object a reader last took the focus to (its locus), kept across clears of what was heard.
inline QAccessible::Id &readersFocus() {
    static QAccessible::Id id = 0;
    return id;
}

// A reader (Orca) speaks a focus that goes to another object, and silently drops one to the object
// it is already on; a new name it speaks only for the object its focus is on.
inline void listen(QAccessibleEvent *e) {
    QAccessibleInterface *iface = e->accessibleInterface();
    const QAccessible::Id id = iface ? QAccessible::uniqueId(iface) : 0;
    bool spoken = false;
    if (e->type() == QAccessible::Focus) {
        spoken = id != readersFocus();
        readersFocus() = id;
    } else if (e->type() == QAccessible::NameChanged) {
        spoken = id != 0 && id == readersFocus();
    }
    bool active = false;
    const bool activation = iface && e->type() == QAccessible::StateChanged &&
                            static_cast<QAccessibleStateChangeEvent *>(e)->changedStates().active;
    if (activation)
        active = iface->state().active;
    QObject *window = nullptr;
    if (e->type() == QAccessible::Focus && e->object() && e->object()->isWidgetType()) {
        active = static_cast<QWidget *>(e->object())->isActiveWindow();
        window = static_cast<QWidget *>(e->object())->window();
    }
    heard().push_back(
        {e->type(), iface ? iface->text(QAccessible::Name) : QString(),
         iface ? iface->role() : QAccessible::NoRole, e->object(), spoken, activation, active, window,
         // Only a shown notice is asked for its parent: asking every object would make
         // interfaces for windows being taken down.
         e->type() == QAccessible::ObjectShow && iface && iface->parent() ? iface->parent()->role()
                                                                          : QAccessible::NoRole});
}

inline QAccessibleInterface *reader(QObject *o) {
    return QAccessible::queryAccessibleInterface(o);
}

// The stage's children that are items, in their order.
inline std::vector<QAccessibleInterface *> itemChildren() {
    std::vector<QAccessibleInterface *> out;
    QAccessibleInterface *canvas = reader(StageWindow::instance(Document::open()).stageCanvas);
    for (int i = 0; canvas && i < canvas->childCount(); ++i)
        if (QAccessibleInterface *child = canvas->child(i); child && child->role() == QAccessible::Graphic)
            out.push_back(child);
    return out;
}

inline QStringList namesOf(const std::vector<QAccessibleInterface *> &ifaces) {
    QStringList out;
    for (QAccessibleInterface *i : ifaces)
        out << i->text(QAccessible::Name);
    return out;
}

} // namespace ScreenReaderHeard
using namespace ScreenReaderHeard;

class ScreenReader : public FlowFixture {
  protected:
    void SetUp() override {
        FlowFixture::SetUp();
        QAccessible::installUpdateHandler(listen);
        QAccessible::setActive(true);
        heard().clear();
        readersFocus() = 0;
        // Qt sends its events only while a reader is on the accessibility bus; the run made
        // for them (on_accessibility_bus.sh) must have one.
        // Qt's bridge comes on once the bus has answered it.
        if (qEnvironmentVariableIsSet("BL_EXPECT_ACCESSIBILITY_BUS")) {
            ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
                << "no accessibility bus";
        }
    }
    // Whether the events a reader is sent can be heard here (only on the accessibility bus);
    // what the interfaces read is checked everywhere.
    static bool listening() { return QAccessible::isActive(); }
    void TearDown() override {
        theApp().quitting = true;
        FlowFixture::TearDown();
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        heard().clear();
    }

    // The window in front, as after a click on it.
    static void inFront(QWidget *w) {
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // On a busy machine a window shown just before (a palette) may be activated only after the
    // stage was brought forward, taking the keys with it: the stage is brought forward again until
    // it keeps them, as a user clicks it again.
    static void stageInFront() {
        const bool kept = QTest::qWaitFor(
            [] {
                inFront(&stage());
                stage().stageCanvas->setFocus(Qt::TabFocusReason);
                settle();
                return QApplication::focusWidget() == stage().stageCanvas;
            },
            3000);
        ASSERT_TRUE(kept);
        ASSERT_EQ(QApplication::focusWidget(), stage().stageCanvas);
    }
    // The events of that type heard since the last clear.
    static std::vector<Heard> heardOf(QAccessible::Event type) {
        std::vector<Heard> out;
        for (const Heard &h : heard())
            if (h.type == type)
                out.push_back(h);
        return out;
    }
    // The reader meets the cell by its focus alone: no move of its caret or its selection is told,
    // before the focus (which the reader would read alone, then take the focus as old news) or
    // after it (which cuts the reading short).
    static void expectMetByFocusAlone(QObject *cell) {
        int focus = 0;
        for (const Heard &h : heard()) {
            if (h.object != cell)
                continue;
            focus += h.type == QAccessible::Focus;
            EXPECT_NE(h.type, QAccessible::TextCaretMoved);
            EXPECT_NE(h.type, QAccessible::TextSelectionChanged);
        }
        EXPECT_EQ(focus, 1);
    }
    // The notifications told since the last clear.
    static QStringList notices() {
        QStringList out;
        for (const Heard &h : heardOf(QAccessible::ObjectShow))
            if (h.role == QAccessible::Notification)
                out << h.name;
        return out;
    }
    // The name of the object the reader's focus went to last.
    static QString lastFocus() {
        const std::vector<Heard> f = heardOf(QAccessible::Focus);
        return f.empty() ? QString() : f.back().name;
    }
    // The file dialog that comes to the front next is answered as a user does, once it has the
    // keys: the file's name, then Return. Typed before its activation arrives, the activation
    // would land after the dialog is gone and leave no window with the keys, an order no user can
    // bring about.
    static void answerFileDialogWith(const QString &file, bool &answered) {
        auto *poll = new QTimer(qApp);
        auto since = std::make_shared<QElapsedTimer>();
        since->start();
        QObject::connect(poll, &QTimer::timeout, poll, [poll, since, file, &answered] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // The name is typed where the keys are, over the name the dialog suggests.
            auto *name = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            const bool ready = dialog && QApplication::activeWindow() == dialog && name;
            if (!ready && since->elapsed() < 30000)
                return;
            poll->stop();
            poll->deleteLater();
            if (!ready) {
                ADD_FAILURE() << "no file dialog took the keys";
                if (dialog)
                    dialog->reject();
                return;
            }
            name->selectAll();
            QTest::keyClicks(name, file);
            QTest::keyClick(dialog, Qt::Key_Return);
            answered = true;
        });
        poll->start(20);
    }
    // What a reader makes of the events it was sent, in their order: the window the bus last
    // called active, and the object focused in it since. A focus in a window other than the active
    // one is not taken; a window's deactivation takes the reader's focus with it.
    struct BusView {
        QObject *window;
        QObject *focus;
    };
    static BusView busView(BusView v) {
        for (const Heard &h : heard()) {
            if (h.activation && h.role == QAccessible::Window) {
                if (h.active)
                    v = {h.object, nullptr};
                else if (v.window == h.object)
                    v = {};
            } else if (h.type == QAccessible::Focus && h.window && h.window == v.window) {
                v.focus = h.object;
            }
        }
        return v;
    }
    // The stage window is the active window and its stage has the keys: for the program, on the
    // accessibility tree, and, where a reader listens, by what the bus was told since `before`.
    static void expectStageHasTheKeys(const BusView &before) {
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &stage(); }, 15000))
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                             : "no window");
        EXPECT_TRUE(
            QTest::qWaitFor([] { return QApplication::focusWidget() == stage().stageCanvas; }, 15000));
        settle();
        EXPECT_TRUE(reader(&stage())->state().active);
        EXPECT_TRUE(reader(stage().stageCanvas)->state().focused);
        if (listening()) {
            const BusView v = busView(before);
            EXPECT_TRUE(v.window == &stage()) << "the bus's active window is not the stage window";
            EXPECT_TRUE(v.focus == stage().stageCanvas) << "the bus's focused object is not the stage";
        }
    }
    // The plot's list in the grid style, and Window > Input List: the grid window, or none.
    static GridListWindow *gridListOpened() {
        Plot::current().listSubcolumns = true;
        EXPECT_TRUE(choose("windowInputList"));
        return GridListWindow::existing();
    }
    // An item on the stage and the grid window in front, its first cell written to the stage by
    // Space on Write to Stage: where the window is hidden from, by the menu or by the keys.
    void gridListJustWritten(GridListWindow *&grid) {
        placeUpright(QPoint(300, 200));
        grid = gridListOpened();
        ASSERT_NE(grid, nullptr);
        inFront(grid);
        grid->cellAt(0)->setText(QStringLiteral("Kick"));
        grid->writeButton->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space, QStringLiteral(" "));
        settle();
        ASSERT_TRUE(grid->isActiveWindow());
    }
};
