#pragma once
// "Save this Stage as. . .": offers to keep the floor just made in the library of saved
// stage floors (SaveInLibrary::floor). The floor stays on the stage either way.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class IconBox;

class StageSaveSheet : public QDialog {
    Q_OBJECT
  public:
    static StageSaveSheet &instance();
    static StageSaveSheet *existing();

    QLabel *promptLabel = nullptr;
    QLineEdit *nameField = nullptr;
    IconBox *iconBox = nullptr;
    QPushButton *acceptButton = nullptr; // "Save"
    QPushButton *rejectButton = nullptr; // "Don't Save"

    void ShowWithin();
    void onSaveClicked();
    void onDontSaveClicked();

  protected:
    explicit StageSaveSheet(QWidget *parent);
};
