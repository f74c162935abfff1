#pragma once
// The rename dialog of an import whose name is already in the Imports menu (or is not free
// in the library): a preview of the picture and the name ready to edit.
#include "platform/Picture.h"

#include <QDialog>
#include <QRect>

class CanvasControl;
class QLabel;
class QLineEdit;
class QPushButton;

class inamewindow : public QDialog {
    Q_OBJECT
  public:
    static inamewindow &instance();
    static inamewindow *existing();

    Picture importpic;
    bool caught = false;

    CanvasControl *Canvas1 = nullptr; // the preview
    QLabel *StaticText1 = nullptr;
    QLineEdit *TextField1 = nullptr;
    QPushButton *PushButton2 = nullptr; // "Cancel Import"
    QPushButton *PushButton1 = nullptr; // "Save"

    // Where a w x h picture's preview lies in a cw x ch canvas (shrunk to fit, centred).
    static QRect previewRect(int w, int h, int cw, int ch);

    // Says why the import needs another name: `refused` is the name's refusal.
    void explain(const QString &refused);
    void Canvas1_Paint(QPainter &g);
    void PushButton1_Action();
    void PushButton2_Action();

  protected:
    explicit inamewindow(QWidget *parent);
    void closeEvent(QCloseEvent *e) override;
};
