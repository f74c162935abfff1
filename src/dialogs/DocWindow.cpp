/*
 * Keeps a single documentation window, built and shown on first request and deleted when closed,
 * and fills its browser with HTML that the caller has already read.
 */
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
    // A window that is already open is returned as it stands, with its page, and is not raised.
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
    viewer = new QTextBrowser(this);
    viewer->setObjectName(QStringLiteral("viewer"));
    viewer->setAccessibleName(QStringLiteral("Documentation"));
    viewer->setOpenExternalLinks(true);
    layout->addWidget(viewer);
    // A page read from the keyboard is put away with it too.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void DocWindow::LoadPage(const QString &html, const QString &file) {
    // The closing slash marks the base as a folder: for /docs/help.html, "a.png" resolves to
    // /docs/a.png. Without it, "docs" would be taken for a file name and dropped.
    viewer->document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath() + QLatin1Char('/')));
    viewer->setSearchPaths({QFileInfo(file).absolutePath()});
    viewer->setHtml(html);
}
