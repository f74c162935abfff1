#pragma once
// The confirmation before an import (kind "import") or a custom group (kind "custom") is
// deleted from the library: "Are you sure you want to delete / <name>? / This cannot be undone."
#include <QDialog>

class QLabel;
class QPushButton;
class IconBox;

class ImportDeleteDialog : public QDialog {
    Q_OBJECT
  public:
    static ImportDeleteDialog &instance();
    static ImportDeleteDialog *existing();

    QString itext;
    std::int32_t i_index = 0;
    QString source;

    QLabel *questionLabel = nullptr;
    QLabel *nameLabel = nullptr;
    QPushButton *acceptButton = nullptr; // "Delete"
    QPushButton *rejectButton = nullptr; // "Cancel"
    IconBox *iconBox = nullptr;

    // Arms the dialog for one entry (its caption, index in its menu and kind).
    void arm(const QString &name, int index, const QString &kind);

    void onDeleteClicked();
    void onCancelClicked();

  protected:
    explicit ImportDeleteDialog(QWidget *parent);
};
