#pragma once
// The confirm dialog: asks before clearing the whole drawing layer. Only the drawing
// palette's Clear button opens it, and that palette shows only in draw mode. Modal; both
// buttons close it.
#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class warnwindow : public QDialog {
    Q_OBJECT
  public:
    // The dialog: the one that exists, else a new one (its open step has run).
    static warnwindow &instance();
    static warnwindow *existing();
    // Shows the dialog modally and returns when it has closed.
    static void ShowModal();

    static constexpr int kWidth = 298;
    static constexpr int kHeight = 101;

    ~warnwindow() override;

    QLabel *StaticText1 = nullptr;
    QPushButton *PushButton1 = nullptr; // "Clear"
    QPushButton *PushButton2 = nullptr; // "Cancel"

    void PushButton1_Action();
    void PushButton2_Action();

  protected:
    warnwindow();
    void reject() override;

  private:
    QWidget *Canvas1 = nullptr; // the logo box
};
