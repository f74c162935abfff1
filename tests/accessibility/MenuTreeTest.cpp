// A screen reader reaches every menu and item of the stage window's menu bar, by name and with
// its enabled state, and Alt with a letter of its own opens each menu, on the first window and
// on every window that takes its place (a plot opened over another, Open Recent, Revert to
// Saved, File > New).
#include "flows/FlowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <functional>

namespace {

// The caption as a reader says it: a mnemonic's "&" dropped, "&&" read as "&".
QString spoken(const QString &caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

// Walks the accessible children of a menu bar or menu against the actions it holds, down
// through every submenu; one line per fault.
void walk(QAccessibleInterface *iface, QWidget *widget, const QString &path, QStringList &faults) {
    const QList<QAction *> actions = widget->actions();
    if (iface->childCount() != actions.size()) {
        faults << QStringLiteral("%1: %2 children for %3 items")
                      .arg(path)
                      .arg(iface->childCount())
                      .arg(actions.size());
        return;
    }
    for (int i = 0; i < actions.size(); ++i) {
        QAction *action = actions[i];
        const QString where = QStringLiteral("%1 > %2").arg(path, spoken(action->text()));
        QAccessibleInterface *item = iface->child(i);
        if (!item || !item->isValid()) {
            faults << where + QStringLiteral(": no valid child");
            continue;
        }
        if (item->object() != action)
            faults << where + QStringLiteral(": another item's child");
        QAccessibleInterface *up = item->parent();
        if (!up || up->object() != widget)
            faults << where + QStringLiteral(": its parent is not the menu it sits in");
        if (action->isSeparator())
            continue;
        if (item->text(QAccessible::Name) != spoken(action->text()) ||
            item->text(QAccessible::Name).isEmpty())
            faults << where + QStringLiteral(": named \"%1\"").arg(item->text(QAccessible::Name));
        if (bool(item->state().disabled) == action->isEnabled())
            faults << where + (action->isEnabled() ? QStringLiteral(": said disabled")
                                                   : QStringLiteral(": said enabled"));
        if (QMenu *menu = action->menu()) {
            QAccessibleInterface *sub = item->childCount() == 1 ? item->child(0) : nullptr;
            if (!sub || !sub->isValid() || sub->object() != menu)
                faults << where + QStringLiteral(": its menu is out of reach");
            else
                walk(sub, menu, where, faults);
        }
    }
}

} // namespace

class MenuTree : public FlowFixture {
  protected:
    // The faults a reader meets in the menu bar of the stage window on screen.
    static QStringList faultsOfTheBarOnScreen() {
        CommandDispatch::enableMenuItems();
        QMenuBar *bar = stage().menuBar();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(bar);
        if (!iface || !iface->isValid())
            return {QStringLiteral("the menu bar has no accessible interface")};
        QStringList faults;
        if (bar->actions().size() < 10)
            faults << QStringLiteral("the bar holds %1 menus").arg(bar->actions().size());
        walk(iface, bar, QStringLiteral("bar"), faults);
        return faults;
    }

    // The top menus that Alt and their letter do not open in the stage window on screen.
    static QStringList menusAltDoesNotOpen() {
        StageWindow &w = stage();
        w.activateWindow();
        for (int i = 0; i < 50 && !w.isActiveWindow(); ++i)
            settle();
        QStringList missed;
        for (QAction *top : w.menuBar()->actions()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(top->text());
            if (mnemonic.isEmpty()) {
                missed << spoken(top->text()) + QStringLiteral(" (no letter)");
                continue;
            }
            QTest::keyClick(&w, Qt::Key(mnemonic[0].key()), Qt::AltModifier);
            settle();
            auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (open != top->menu())
                missed << QStringLiteral("%1 (%2 opened %3)")
                              .arg(spoken(top->text()), mnemonic.toString(),
                                   open ? spoken(open->title()) : QStringLiteral("nothing"));
            while (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            settle();
        }
        return missed;
    }

    ScriptedDialogs dialogs;
};

TEST_F(MenuTree, EveryMenuAndItemIsReachableOnEachNewStageWindow) {
    const QString plotA = path(QStringLiteral("A.bnx"));
    const QString plotB = path(QStringLiteral("B.bnx"));
    placeUpright(QPoint(200, 150));
    saveAs(dialogs, plotA);
    placeUpright(QPoint(400, 150));
    saveAs(dialogs, plotB);

    struct Step {
        const char *name;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"the first window", [] {}},
        {"File > Open over a plot", [&] { open(dialogs, plotA); }},
        {"Open Recent", [&] { ASSERT_TRUE(chooseRecent(1)); }},
        {"Revert to Saved",
         [&] {
             placeUpright(QPoint(300, 250));
             dialogs.answers = {Revert};
             ASSERT_TRUE(choose(QStringLiteral("FileReverttoSaved")));
         }},
        {"File > New", [] { ASSERT_TRUE(choose(QStringLiteral("FileNew"))); }},
    };
    QPointer<StageWindow> before;
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.run();
        ASSERT_EQ(visibleStageWindows(), 1);
        EXPECT_TRUE(before.isNull()) << "the window before has gone";
        before = &stage();
        const QStringList faults = faultsOfTheBarOnScreen();
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n  "
                                      << faults.mid(0, 12).join(QStringLiteral("\n  ")).toStdString();
        // Alt and a letter of its own opens each menu, from the keyboard as from a reader.
        const QStringList missed = menusAltDoesNotOpen();
        EXPECT_TRUE(missed.isEmpty()) << missed.join(QStringLiteral(", ")).toStdString();
    }
}
