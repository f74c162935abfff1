#pragma once
// The licence agreement, shown modally at start-up until the user has accepted it.
#include <QDialog>

#include <functional>

class QPushButton;
class QTextEdit;

class LicenceDialog : public QDialog {
    Q_OBJECT
  public:
    static LicenceDialog &instance();
    // Shows the window modally; returns when it has closed.
    void ShowModal();

    QTextEdit *licenceText = nullptr;
    QPushButton *acceptButton = nullptr; // "Agree"
    QPushButton *rejectButton = nullptr; // "Don't Agree"

    void onAgreeClicked();
    void onDontAgreeClicked();

    // What the program does when the user agrees, before the agreement is stored: it holds
    // for this run either way.
    static void setOnAgree(std::function<void()> onAgree);

  protected:
    LicenceDialog();
    ~LicenceDialog() override;
    void keyPressEvent(QKeyEvent *e) override;
    void reject() override {} // no close box: the buttons are the only ways out
};
