#include "dialogs/DocumentPrompts.h"

#include "app/StageView.h"
#include "dialogs/IconBox.h"
#include "document/model/DocumentFile.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"

#include <QFileInfo>

namespace {
QString leftTrimmed(const QString &s) {
    qsizetype i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}
} // namespace

QString documentFileFilter() {
    return Doc::documentFilter();
}

QString SaveChangesPrompt::question(const QString &fileName, const QString &plotName) {
    const QChar quote(u'"');
    QString s;
    if (!fileName.isEmpty()) {
        // Only a leading space is trimmed (a tab stays), and ".bnx" anywhere in the name cuts
        // the last four characters, as the document's own extension would be.
        const QString n = fileName.startsWith(QLatin1Char(' ')) ? leftTrimmed(fileName) : fileName;
        if (fileName.contains(QLatin1String(".bnx"), Qt::CaseInsensitive))
            s = quote + n.left(std::max<qsizetype>(0, n.size() - 4)) + quote;
        else
            s = quote + n + quote;
    } else if (!plotName.isEmpty()) {
        s = quote + leftTrimmed(plotName) + quote;
    } else {
        s = QStringLiteral("\"Untitled\"");
    }
    return s + QStringLiteral(" before closing?");
}

SaveChangesPrompt::Answer SaveChangesPrompt::ask(QWidget *parent, const QString &fileName,
                                                 const QString &plotName) {
    // Each button answers Alt and its own letter, as well as Return (Save) and Escape (Cancel).
    const QStringList buttons{QStringLiteral("&Save"), QStringLiteral("&Cancel"),
                              QStringLiteral("&Don't Save")};
    const int chosen = Dialogs::question(parent, QStringLiteral("Save changes to the Bandlayouter document"),
                                         question(FileNames::display(fileName), plotName), buttons, 1);
    switch (chosen) {
    case 0:
        return Answer::Save;
    case 2:
        return Answer::DontSave;
    default:
        return Answer::Cancel;
    }
}

QString RevertPrompt::naming(const QString &fileName, const QString &plotName) {
    if (!fileName.isEmpty())
        return fileName + QLatin1Char('?');
    if (!plotName.isEmpty())
        return plotName + QLatin1Char('?');
    return QStringLiteral("Untitled?");
}

bool RevertPrompt::ask(QWidget *parent, const QString &fileName, const QString &plotName) {
    const int chosen =
        Dialogs::question(parent,
                          QStringLiteral("Do you want to revert to the last saved version of\n%1")
                              .arg(naming(FileNames::display(fileName), plotName)),
                          QStringLiteral("You will lose your changes if you revert."),
                          {QStringLiteral("Revert"), QStringLiteral("Cancel")}, 1);
    return chosen == 0;
}

bool showRevertPrompt(const std::optional<QString> &file,
                      const std::function<bool(const QString &)> &reopen) {
    StageView *w = StageView::existing();
    const QString fileName = file ? QFileInfo(*file).fileName() : QString();
    bool revert = false;
    {
        const IconBox::Caution caution;
        revert = RevertPrompt::ask(w ? &CanvasWindow::of(*w).widget() : nullptr, fileName,
                                   w ? w->plot.nameOnStage : QString());
    }
    // Without a file there is nothing to go back to: the plot stays as it is. The file is read
    // before the plot is closed, so a file that went missing keeps the plot on screen.
    if (!revert || !file)
        return false;
    // A copy: reopening replaces the plot's file while it reads this one.
    const QString path = *file;
    return reopen(path);
}
