#include "dialogs/DocWindow.h"

#include <QFileInfo>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QPointer<DocWindow> g_doc;
}

DocWindow &DocWindow::instance() {
    if (!g_doc) {
        g_doc = new DocWindow();
        g_doc->show();
    }
    return *g_doc;
}

DocWindow::DocWindow() : QWidget(nullptr, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("DocWindow"));
    setWindowTitle(QStringLiteral("Documentation"));
    resize(768, 648);
    setMinimumSize(64, 64);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    HTMLViewer1 = new QTextBrowser(this);
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    HTMLViewer1->setAccessibleName(QStringLiteral("Documentation"));
    HTMLViewer1->setOpenExternalLinks(true);
    layout->addWidget(HTMLViewer1);
    // A page read from the keyboard is put away with it too.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void DocWindow::LoadPage(const QString &html, const QString &file) {
    HTMLViewer1->document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath() + QLatin1Char('/')));
    HTMLViewer1->setSearchPaths({QFileInfo(file).absolutePath()});
    HTMLViewer1->setHtml(html);
}
