#pragma once
// The documentation window: shows the documentation page. Escape closes it.
#include <QWidget>

class QTextBrowser;

class DocWindow : public QWidget {
    Q_OBJECT
  public:
    static DocWindow &instance();
    QTextBrowser *viewer = nullptr;
    // Shows the HTML text, resolving its relative references against the file.
    void LoadPage(const QString &html, const QString &file);

  protected:
    DocWindow();
};
