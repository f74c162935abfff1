#pragma once
// "Save this Stage as. . .": offers to keep the floor just made in the library of saved
// stage floors (SaveInLibrary::floor). The floor stays on the stage either way.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class iconbox;

class savestage : public QDialog {
    Q_OBJECT
  public:
    static savestage &instance();
    static savestage *existing();

    QLabel *Label1 = nullptr;
    QLineEdit *TextField1 = nullptr;
    iconbox *Canvas1 = nullptr;
    QPushButton *PushButton1 = nullptr; // "Save"
    QPushButton *PushButton2 = nullptr; // "Don't Save"

    void ShowWithin();
    void PushButton1_Action();
    void PushButton2_Action();

  protected:
    explicit savestage(QWidget *parent);
};
