#pragma once
// The licence agreement, shown modally at start-up until the user has accepted it.
#include <QDialog>

#include <functional>

class QPushButton;
class QTextEdit;

class EULA_win : public QDialog {
    Q_OBJECT
  public:
    static EULA_win &instance();
    // Shows the window modally; returns when it has closed.
    void ShowModal();

    QTextEdit *licenceText = nullptr;
    QPushButton *acceptButton = nullptr; // "Agree"
    QPushButton *rejectButton = nullptr; // "Don't Agree"

    void acceptButton_Action();
    void rejectButton_Action();

    // What the program does when the user agrees, before the agreement is stored: it holds
    // for this run either way.
    static void setOnAgree(std::function<void()> onAgree);

  protected:
    EULA_win();
    ~EULA_win() override;
    void keyPressEvent(QKeyEvent *e) override;
    void reject() override {} // no close box: the buttons are the only ways out
};
