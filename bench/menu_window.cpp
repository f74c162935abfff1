// The second yardstick of the start-up benchmark: a plain Qt Widgets program with the program's
// menu bar, every menu, submenu and item of its menu table (given as the first argument) made
// with its shortcut before the window shows, and one line of text drawn in a 720 x 576 window.
// It notes its first paint the way the stage window does, and on standard output, when asked
// with --count, how many menus, items and submenus it made.
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTextStream>
#include <cstdio>
#include <utility>

Q_LOGGING_CATEGORY(lcStartup, "bandlayouter.startup", QtInfoMsg)

namespace {
class Text : public QWidget {
  protected:
    void paintEvent(QPaintEvent *) override {
        QPainter g(this);
        g.fillRect(rect(), Qt::white);
        g.drawText(QPoint(20, 40), QStringLiteral("Stage plot: drums, bass, two guitars, keys and vocals"));
        if (!noted_) {
            noted_ = true;
            qCDebug(lcStartup) << "first paint";
        }
    }

  private:
    bool noted_ = false;
};

struct Counts {
    int menus = 0, items = 0, submenus = 0;
};

// Columns: order, name, caption, parent, kind, shortcut, auto_enable, hidden, check_mark, notes.
Counts buildMenus(QMenuBar &bar, const QString &table) {
    Counts n;
    QFile file(table);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return n;
    QTextStream in(&file);
    QHash<QString, QMenu *> menus;
    bool header = true;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1Char('#')) || line.isEmpty())
            continue;
        if (std::exchange(header, false))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 8 || f[7] == QLatin1String("yes"))
            continue;
        const QString &name = f[1], &caption = f[2], &parent = f[3], &kind = f[4];
        if (kind == QLatin1String("top")) {
            menus.insert(name, bar.addMenu(caption));
            ++n.menus;
            continue;
        }
        QMenu *owner = menus.value(parent);
        if (!owner)
            continue;
        if (kind == QLatin1String("separator")) {
            owner->addSeparator();
        } else if (kind.endsWith(QLatin1String("head"))) {
            menus.insert(name, owner->addMenu(caption));
            ++n.submenus;
        } else {
            QAction *a = owner->addAction(caption);
            if (!f[5].isEmpty())
                a->setShortcut(
                    QKeySequence(QString(f[5]).replace(QLatin1String("Cmd"), QLatin1String("Ctrl"))));
        }
        ++n.items;
    }
    return n;
}
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    const Counts n = buildMenus(*w.menuBar(), argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    if (argc > 2 && QByteArray(argv[2]) == "--count") {
        std::printf("%d menus, %d items, %d submenus\n", n.menus, n.items, n.submenus);
        return 0;
    }
    w.setCentralWidget(new Text);
    w.resize(720, 576);
    w.show();
    return QApplication::exec();
}
