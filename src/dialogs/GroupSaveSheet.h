#pragma once
// The "Custom" sheet of Groups > Save Group...: shows the group picture composed from the
// selected items and keeps it in the library under the name typed.
#include "platform/Picture.h"

#include <QDialog>

class CanvasControl;
class QFrame;
class QLineEdit;
class QPushButton;

class GroupSaveSheet : public QDialog {
    Q_OBJECT
  public:
    static GroupSaveSheet &instance();
    static GroupSaveSheet *existing();

    Picture gpic;

    QFrame *preview = nullptr;
    CanvasControl *groupcanvas = nullptr;
    QLineEdit *nameField = nullptr;      // the name, "Save As" until typed over
    QPushButton *rejectButton = nullptr; // "Cancel"
    QPushButton *acceptButton = nullptr; // "Save"

    // Sizes the sheet for the group picture and shows it over the stage window.
    void showFor(const Picture &group);

    void selectSuggestedName();
    void paintGroupPreview(QPainter &g);
    void onSaveClicked();
    void onCancelClicked();
    // Keeps the group in the library: the lists, its two menu entries and the store. False when
    // the store holds an entry of that name this run did not know.
    bool write_vol(const Picture &pic, const QString &name);

  protected:
    explicit GroupSaveSheet(QWidget *parent);
    void resizeEvent(QResizeEvent *e) override;
    void done(int r) override;
};
