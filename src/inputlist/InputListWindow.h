#pragma once
// The free-text input-list editor: a small floating window with one text area in which the
// user types the list, a "Number to" row that fills it with numbered lines, "Clear", and
// "Write To Stage", which stores the text as the plot's list and lays it out into the band.
// Closing it hides it (keeping its text) unless the program is quitting.
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

namespace FrontWindow {
class EditorRegistration;
}

class Document;
class Plot;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

class InputListWindow : public QWidget {
    Q_OBJECT
  public:
    // The window: the one that exists (shown or hidden), else a new one over `shown`, built and
    // shown.
    static InputListWindow &instance(Document &shown);
    // The window when one exists (never builds one).
    static InputListWindow *existing();

    static constexpr int kWidth = 218;
    static constexpr int kHeight = 470;

    ~InputListWindow() override;

    // The document whose list the window shows and edits, and its plot.
    Document &document;
    Plot &plot;

    // ---- Controls (created in this order) ----
    QGroupBox *numberingGroup = nullptr;
    QPushButton *buttonGo = nullptr;   // "OK"
    QLineEdit *countToField = nullptr; // the number to count to
    QCheckBox *numberToBox = nullptr;  // "Number to"
    QTextEdit *listText = nullptr;     // the list
    QPushButton *PushButtonWrite = nullptr;
    QPushButton *PushButtonClear = nullptr;

    // Lays the text area's text out into the stage's band.
    void WriteToPage();
    // Replaces the text by the lines "1." .. "N." (N from the number field).
    void Numberit();

    // Control actions (connected by the form).
    void onNumberClicked();
    void onNumberToToggled();
    void onWriteToStageClicked();
    void onClearClicked();

    // Places the window left of the stage window (Window > Input List).
    void placeBesideStage();

    // The plot's list, changed apart from the window (a plot read, Undo, Redo), shown: at once
    // while the window shows, else when it is next shown, so that a long list costs nothing
    // while it is not seen. What the user types goes into the plot as it is typed.
    void showPlotText(const QString &text);
    // The text area's look: its font, wrapping and alignment (the band's list is laid out in
    // them too).
    static void setUpTextArea(QTextEdit &area);

  protected:
    void closeEvent(QCloseEvent *e) override;
    // Ctrl+Tab in the list moves the focus on (Tab types a tab there).
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

  private:
    // Its Edit commands' target while in front; dropped, as a member, before QWidget's destructor
    // deletes the fields.
    std::unique_ptr<FrontWindow::EditorRegistration> editor_;
    QString pendingText_;
    bool hasPendingText_ = false;
    bool showingPlotText_ = false; // the text area is being given the plot's list: no edit
    void takePendingText();
    void setPlotTextNow(const QString &text);
    InputListWindow(Document &shown, QWidget *parent);
    void Layout();
    void CreateControls();
    void onOpened();
    bool hideInsteadOfClosing(bool appQuitting);
    void onClosed();
};
