// The second yardstick of the start-up benchmark: a plain Qt Widgets program with the program's
// menu bar, every menu, submenu and item the program's bar holds once it has started (written by
// bench_startup to the file given as the first argument) made with its shortcut before the window
// shows, and one line of text drawn in a 720 x 576 window.
// It notes its first paint the way the stage window does, and on standard output, when asked
// with --count, how many menus, items and submenus it made.
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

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

// A line an entry, every menu's entries after it: depth, kind (menu, submenu, separator or item),
// shown or hidden, caption, shortcut.
Counts buildMenus(QMenuBar &bar, const QString &path) {
    Counts n;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return n;
    QTextStream in(&file);
    QList<QMenu *> open; // the menu at each depth above the entry being read
    while (!in.atEnd()) {
        const QStringList f = in.readLine().split(QLatin1Char('\t'));
        if (f.size() < 5)
            continue;
        const int depth = f[0].toInt();
        const QString &kind = f[1], &caption = f[3];
        open.resize(std::min<qsizetype>(open.size(), depth));
        if (depth == 0) {
            open.append(bar.addMenu(caption));
            open.last()->menuAction()->setVisible(f[2] == QLatin1String("shown"));
            ++n.menus;
            continue;
        }
        if (open.size() != depth)
            continue;
        QAction *a = nullptr;
        if (kind == QLatin1String("separator")) {
            a = open.last()->addSeparator();
        } else if (kind == QLatin1String("submenu")) {
            open.append(open.last()->addMenu(caption));
            a = open.last()->menuAction();
            ++n.submenus;
        } else {
            a = open.last()->addAction(caption);
            a->setShortcut(QKeySequence(f[4], QKeySequence::PortableText));
        }
        a->setVisible(f[2] == QLatin1String("shown"));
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
