#pragma once
// What a screen reader is sent and reads, heard through Qt's accessibility update handler in the
// running program: the fixture of the screen-reader tests, with the events heard since the last
// clear and the stage's items as the reader meets them.
#include "flows/FlowFixture.h"

#include "common/QStringPrinter.h"

#include "app/Globals.h"
#include "inputlist/GridListWindow.h"
#include "stage/StageWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest/QTest>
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
    heard().push_back({e->type(), iface ? iface->text(QAccessible::Name) : QString(),
                       iface ? iface->role() : QAccessible::NoRole, e->object(), spoken});
}

inline QAccessibleInterface *reader(QObject *o) {
    return QAccessible::queryAccessibleInterface(o);
}

// The stage's children that are items, in their order.
inline std::vector<QAccessibleInterface *> itemChildren() {
    std::vector<QAccessibleInterface *> out;
    QAccessibleInterface *canvas = reader(StageWindow::instance().stageCanvas);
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
        G.quitting = true;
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
    static void stageInFront() {
        inFront(&stage());
        stage().stageCanvas->setFocus(Qt::TabFocusReason);
        settle();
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
    // The plot's list in the grid style, and Window > Input List: the grid window, or none.
    static GridListWindow *gridListOpened() {
        Plot::current().listSubcolumns = true;
        EXPECT_TRUE(choose("windowInputList"));
        return GridListWindow::existing();
    }
};
