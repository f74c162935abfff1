#pragma once
// "Align Stage:": the sheet every road that puts a stage floor on the canvas passes
// through. It sets the plot's floorAtTop and continues the road its opener named: getting a
// saved floor (`get`), creating one (`created`) or importing one at the width in `snums`.
#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class StageAlignSheet : public QDialog {
    Q_OBJECT
  public:
    static StageAlignSheet &instance();
    static StageAlignSheet *existing();

    QString snums;
    bool get = false;
    bool created = false;

    QLabel *promptLabel = nullptr;
    QRadioButton *buttontop = nullptr;
    QRadioButton *buttonmiddle = nullptr;
    QGroupBox *alignGroup = nullptr;
    QPushButton *acceptButton = nullptr;

    // Shows the sheet over the stage window without waiting.
    void ShowWithin();

    void onAlignTopChosen();
    void onAlignMiddleChosen();
    void onOkClicked();

  protected:
    explicit StageAlignSheet(QWidget *parent);
    // The close button, Alt+F4 and Escape: the road that opened the chooser ends there,
    // with the alignment as it was.
    void reject() override;

  private:
    bool topsideBefore_ = true;
};
