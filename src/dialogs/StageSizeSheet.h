#pragma once
// The floor-size sheet: a stage width and depth in the units in force, from which the stage
// window builds a framed stage floor (FloorCommands::buildFloor).
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class editstage : public QDialog {
    Q_OBJECT
  public:
    static editstage &instance();
    static editstage *existing();

    QLabel *LabelWidth = nullptr;
    QLineEdit *TextField1 = nullptr; // width, at most three digits
    QLabel *Label1 = nullptr;
    QLabel *LabelDepth = nullptr;
    QLineEdit *TextField2 = nullptr; // depth, at most two digits
    QLabel *Label2 = nullptr;
    QPushButton *PushButton2 = nullptr; // "Cancel"
    QPushButton *PushButton1 = nullptr; // "OK"

    void ShowWithin();
    void Event_Activate();
    void PushButton1_Action();
    void PushButton2_Action();

  protected:
    explicit editstage(QWidget *parent);
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

  private:
    void fitRow();
};
