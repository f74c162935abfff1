#pragma once
// The two prompts around a plot's life: the save-changes prompt `SaveChangesPrompt`, asked by
// the stage window's close check, and the revert prompt `RevertPrompt`, asked by File >
// Revert to Saved. Both are window-modal over the stage window and show names as plain
// text. Their buttons only give the answer: the caller saves, closes or reverts after the
// prompt has returned.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The file-dialog filter of plot documents (Open, Save, Save As).
QString documentFileFilter();

namespace SaveChangesPrompt {
enum class Answer { Save, Cancel, DontSave };
// The second line of the question: the document's name in quotes, then " before closing?".
QString question(const QString &fileName, const QString &plotName);
Answer ask(QWidget *parent, const QString &fileName, const QString &plotName);
} // namespace SaveChangesPrompt

namespace RevertPrompt {
// The name the prompt asks about: the file's name, the plot's name or "Untitled", then "?".
QString naming(const QString &fileName, const QString &plotName);
bool ask(QWidget *parent, const QString &fileName, const QString &plotName);
} // namespace RevertPrompt

// File > Revert to Saved: asks about the plot's `file` (absent when it has none), and when the
// user confirms, hands the file to `reopen`, which closes the plot without the save question
// and reads the file again. True when the document was read again.
bool showRevertPrompt(const std::optional<QString> &file, const std::function<bool(const QString &)> &reopen);
