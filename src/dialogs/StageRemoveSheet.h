#pragma once
// The removal sheet of a Stage > Delete entry: remove the saved stage from the library
// ("Menu", or "Yes" when it is not the floor in use), take the floor off the plot ("Plot"),
// or both.
#include <QDialog>

class QLabel;
class QPushButton;

class StageRemoveSheet : public QDialog {
    Q_OBJECT
  public:
    static StageRemoveSheet &instance();
    static StageRemoveSheet *existing();

    QString thistage;

    QLabel *messageLabel = nullptr;
    QPushButton *buttoncancel = nullptr;
    QPushButton *buttonboth = nullptr;
    QPushButton *buttonmenu = nullptr;
    QPushButton *buttonplot = nullptr;

    // Lays the sheet out for the stage `name`: with Both and Plot when that stage is the floor
    // in use (`onCanvas`), else only Cancel and Yes.
    void setUp(const QString &name, bool onCanvas);
    void ShowModalWithin();

    void onRemoveFromBothClicked();
    void onRemoveFromPlotClicked();
    void onRemoveFromMenuClicked();
    void onCancelClicked();

  protected:
    explicit StageRemoveSheet(QWidget *parent);
};
