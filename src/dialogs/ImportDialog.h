#pragma once
// "Save imported graphic to Imports?": either answer arms the imported picture for placing;
// "Save" also keeps it in the Imports library (through the rename dialog when its name is
// taken).
#include <QDialog>

class QLabel;
class QPushButton;
class iconbox;

class importwin : public QDialog {
    Q_OBJECT
  public:
    static importwin &instance();
    static importwin *existing();

    iconbox *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QPushButton *PushButton2 = nullptr; // "Don't Save"
    QPushButton *PushButton1 = nullptr; // "Save"

    void PushButton1_Action();
    void PushButton2_Action();

  protected:
    explicit importwin(QWidget *parent);
};
