// The yardstick of the start-up benchmark: a plain Qt program that opens one empty
// 720 x 576 window and notes its first paint the same way the stage window does.
#include <QApplication>
#include <QLoggingCategory>
#include <QPaintEvent>
#include <QWidget>

Q_LOGGING_CATEGORY(lcStartup, "bandlayouter.startup", QtInfoMsg)

class Window : public QWidget {
  protected:
    void paintEvent(QPaintEvent *) override {
        if (!noted_) {
            noted_ = true;
            qCDebug(lcStartup) << "first paint";
        }
    }

  private:
    bool noted_ = false;
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    Window w;
    w.resize(720, 576);
    w.show();
    return QApplication::exec();
}
