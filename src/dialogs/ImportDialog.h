#pragma once
// "Save imported graphic to Imports?": either answer arms the imported picture for placing;
// "Save" also keeps it in the Imports library (through the rename dialog when its name is
// taken).
#include <QDialog>

class QLabel;
class QPushButton;
class IconBox;

class ImportDialog : public QDialog {
    Q_OBJECT
  public:
    static ImportDialog &instance();
    static ImportDialog *existing();

    IconBox *iconBox = nullptr;
    QLabel *messageLabel = nullptr;
    QPushButton *rejectButton = nullptr; // "Don't Save"
    QPushButton *acceptButton = nullptr; // "Save"

    void onSaveClicked();
    void onDontSaveClicked();

  protected:
    explicit ImportDialog(QWidget *parent);
};
