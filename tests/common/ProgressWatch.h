#pragma once
// Records the progress dialogs that show while it lives (their texts), however briefly, so a
// test can check that long work said what it was doing and took its dialog away after.
#include <QApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QStringList>

class ProgressWatch : public QObject {
  public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    QStringList shown;

    static bool anyVisible() {
        for (QWidget *w : QApplication::allWidgets())
            if (qobject_cast<QProgressDialog *>(w) && w->isVisible())
                return true;
        return false;
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show)
            if (auto *dialog = qobject_cast<QProgressDialog *>(watched))
                shown << dialog->labelText();
        return false;
    }
};
