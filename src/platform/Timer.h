#pragma once
// A timer with the old framework's modes: 0 off, 1 single (fires once, one period after
// it was set), 2 multiple (fires every period until set to 0). Setting mode 1 again
// restarts the period, so a deferred redraw runs once after the last request.
#include <QObject>
#include <QTimer>
#include <functional>

class Timer : public QObject {
    Q_OBJECT
  public:
    Timer(QObject *parent, int periodMs, std::function<void()> action);
    int Period() const { return period_; }
    int Mode() const { return mode_; }
    void setMode(int mode);

  private:
    void fire();
    QTimer timer_;
    int period_;
    int mode_ = 0;
    std::function<void()> action_;
};
