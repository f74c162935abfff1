#pragma once
// The confirm dialog: asks before clearing the whole drawing layer (in draw mode) or before
// replacing the input list with numbered lines (otherwise). Modal; both buttons close it,
// so every use is a new dialog that reads draw mode afresh.
#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QWidget;

// What Replace needs of the input-list windows, which are built on top of the stage: they
// register these when they are created.
namespace ConfirmHooks {
struct Hooks {
    // The grid window (created when absent): its numbered-pages list becomes one empty entry,
    // its page label "1", the page on show is numbered (Number_em), and "1" is appended to
    // the numbered-pages list.
    std::function<void()> renumberGrid;
    // The free-text window (created when absent): its Numberit.
    std::function<void()> renumberFreeText;
};
void install(Hooks hooks);
} // namespace ConfirmHooks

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
    QPushButton *PushButton1 = nullptr; // "Clear" or "Replace"
    QPushButton *PushButton2 = nullptr; // "Cancel"

    void PushButton1_Action();
    void PushButton2_Action();
    void Event_Open();

  protected:
    warnwindow();
    void reject() override;

  private:
    QWidget *Canvas1 = nullptr; // the logo box
};
