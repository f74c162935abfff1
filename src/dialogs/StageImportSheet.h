#pragma once
// The stage-import sheet: the width a stage floor imported from a picture is to have, and
// "Don't Scale". OK hands the width on to the alignment chooser.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class iconbox;

class stagespecs : public QDialog {
    Q_OBJECT
  public:
    static stagespecs &instance();
    static stagespecs *existing();

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *TextField1 = nullptr; // at most two digits
    QLabel *Label3 = nullptr;        // the unit
    iconbox *Canvas1 = nullptr;
    QLabel *Label4 = nullptr;
    QCheckBox *CheckBox1 = nullptr; // "Don't Scale"
    QPushButton *PushButton2 = nullptr;
    QPushButton *PushButton1 = nullptr;

    void ShowWithin();
    void CheckBox1_Action();
    void PushButton1_Action();
    void PushButton2_Action();

  protected:
    explicit stagespecs(QWidget *parent);
};
