#pragma once
// The "Custom" sheet of Groups > Save Group...: shows the group picture composed from the
// selected items and keeps it in the library under the name typed.
#include "platform/Picture.h"

#include <QDialog>

class CanvasControl;
class QFrame;
class QLineEdit;
class QPushButton;

class customwindow : public QDialog {
    Q_OBJECT
  public:
    static customwindow &instance();
    static customwindow *existing();

    Picture gpic;

    QFrame *ImageWell1 = nullptr;
    CanvasControl *groupcanvas = nullptr;
    QLineEdit *TextArea1 = nullptr; // the name, "Save As" until typed over
    QPushButton *PushButton2 = nullptr; // "Cancel"
    QPushButton *PushButton1 = nullptr; // "Save"

    // Sizes the sheet for the group picture and shows it over the stage window.
    void showFor(const Picture &group);

    void TextArea1_Open();
    void groupcanvas_Paint(QPainter &g);
    void PushButton1_Action();
    void PushButton2_Action();
    // Keeps the group in the library: the lists, its two menu entries and the store.
    void write_vol(const Picture &pic, const QString &name);

  protected:
    explicit customwindow(QWidget *parent);
    void resizeEvent(QResizeEvent *e) override;
    void done(int r) override;
};
