#pragma once
// A command that can take a while shows it: the wait cursor from its start, a progress dialog
// once the work looks set to pass two seconds, and a repaint of its window at the end. Scoped:
// whatever ends the command (a return, an error) puts the cursor back.
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class QProgressDialog;

class BusyCursor {
  public:
    // `steps` is how many step() calls the work makes. With a label but no count (0), a
    // progress dialog without a measure shows once the work has run past the limit; with
    // neither, only the cursor shows.
    explicit BusyCursor(QWidget *window, QString label = {}, int steps = 0);
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

    // One step of the work done; shows or moves the progress dialog when it is due.
    void step();
    bool progressShown() const { return progress_ != nullptr; }

    // How long the work may look set to take before the progress dialog shows (tests shorten it).
    static void setProgressAfterMs(int ms);

  private:
    void showProgress();

    QPointer<QWidget> window_;
    QString label_;
    int steps_ = 0;
    int done_ = 0;
    QElapsedTimer clock_;
    QElapsedTimer sinceDrawn_; // since the dialog without a measure was last drawn
    std::unique_ptr<QProgressDialog> progress_;
};
