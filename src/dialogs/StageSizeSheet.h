#pragma once
// The floor-size sheet: a stage width and depth in the units in force, from which the stage
// window builds a framed stage floor (FloorCommands::buildFloor).
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct ProgramPrefs;

class StageSizeSheet : public QDialog {
    Q_OBJECT
  public:
    static StageSizeSheet &instance();
    static StageSizeSheet *existing();

    QLabel *LabelWidth = nullptr;
    QLineEdit *widthField = nullptr; // width, at most three digits
    QLabel *widthUnitLabel = nullptr;
    QLabel *LabelDepth = nullptr;
    QLineEdit *depthField = nullptr; // depth, at most two digits
    QLabel *depthUnitLabel = nullptr;
    QPushButton *rejectButton = nullptr; // "Cancel"
    QPushButton *acceptButton = nullptr; // "OK"

    void ShowWithin();
    void showRememberedSize();
    void onOkClicked();
    void onCancelClicked();

  protected:
    // `prefs`: the preferences in force, whose units the sheet takes sizes in.
    StageSizeSheet(QWidget *parent, const ProgramPrefs &prefs);
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

  private:
    void fitRow();

    const ProgramPrefs &prefs_;
};
