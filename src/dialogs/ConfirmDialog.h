#pragma once
// The confirm dialog: asks before clearing the whole drawing layer. Only the drawing
// palette's Clear button opens it, and that palette shows only in draw mode. Modal; both
// buttons close it.
#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class ConfirmDialog : public QDialog {
    Q_OBJECT
  public:
    // The dialog: the one that exists, else a new one (its open step has run).
    static ConfirmDialog &instance();
    static ConfirmDialog *existing();
    // Shows the dialog modally and returns when it has closed.
    static void ShowModal();

    static constexpr int kWidth = 298;
    static constexpr int kHeight = 101;

    ~ConfirmDialog() override;

    QLabel *messageLabel = nullptr;
    QPushButton *acceptButton = nullptr; // "Clear"
    QPushButton *rejectButton = nullptr; // "Cancel"

    void onClearClicked();
    void onCancelClicked();

  protected:
    ConfirmDialog();
    void reject() override;

  private:
    QWidget *iconBox = nullptr; // the logo box
};
