#pragma once
// The stage-import sheet: the width a stage floor imported from a picture is to have, and
// "Don't Scale". OK hands the width on to the alignment chooser.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class IconBox;
struct ProgramPrefs;

class StageImportSheet : public QDialog {
    Q_OBJECT
  public:
    static StageImportSheet &instance();
    static StageImportSheet *existing();

    QLabel *promptLabel = nullptr;
    QLabel *widthLabel = nullptr;
    QLineEdit *widthField = nullptr; // at most two digits
    QLabel *unitLabel = nullptr;     // the unit
    IconBox *iconBox = nullptr;
    QLabel *scaleNoteLabel = nullptr;
    QCheckBox *dontScaleBox = nullptr; // "Don't Scale"
    QPushButton *rejectButton = nullptr;
    QPushButton *acceptButton = nullptr;

    void ShowWithin();
    void onDontScaleToggled();
    void onOkClicked();
    void onCancelClicked();

  protected:
    // `prefs`: the preferences in force, whose units the sheet takes the width in.
    StageImportSheet(QWidget *parent, const ProgramPrefs &prefs);
};
