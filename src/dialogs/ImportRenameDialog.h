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

class ImportRenameDialog : public QDialog {
    Q_OBJECT
  public:
    static ImportRenameDialog &instance();
    static ImportRenameDialog *existing();

    Picture importpic;
    bool caught = false;

    CanvasControl *previewCanvas = nullptr; // the preview
    QLabel *messageLabel = nullptr;
    QLineEdit *nameField = nullptr;
    QPushButton *rejectButton = nullptr; // "Cancel Import"
    QPushButton *acceptButton = nullptr; // "Save"

    // Where a w x h picture's preview lies in a cw x ch canvas (shrunk to fit, centred).
    static QRect previewRect(int w, int h, int cw, int ch);

    // Says why the import needs another name: `refused` is the name's refusal.
    void explain(const QString &refused);
    void paintPreview(QPainter &g);
    void onSaveClicked();
    void onCancelImportClicked();

  protected:
    explicit ImportRenameDialog(QWidget *parent);
    void closeEvent(QCloseEvent *e) override;
};
