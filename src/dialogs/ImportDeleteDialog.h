#pragma once
// The confirmation before an import (kind "import") or a custom group (kind "custom") is
// deleted from the library: "Are you sure you want to delete / <name>? / This cannot be undone."
#include <QDialog>

class QLabel;
class QPushButton;
class iconbox;

class askdeletewindow : public QDialog {
    Q_OBJECT
  public:
    static askdeletewindow &instance();
    static askdeletewindow *existing();

    QString itext;
    std::int32_t i_index = 0;
    QString source;

    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QPushButton *PushButton1 = nullptr; // "Delete"
    QPushButton *PushButton2 = nullptr; // "Cancel"
    iconbox *Canvas1 = nullptr;

    // Arms the dialog for one entry (its caption, index in its menu and kind).
    void arm(const QString &name, int index, const QString &kind);

    void PushButton1_Action();
    void PushButton2_Action();

  protected:
    explicit askdeletewindow(QWidget *parent);
};
