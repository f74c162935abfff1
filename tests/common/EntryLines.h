#pragma once
// The lines a text entry shows its text in, as it wraps it now: what a text block made from it
// must hold, line for line.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

inline int linesShown(const QTextEdit &entry) {
    int lines = 0;
    for (QTextBlock block = entry.document()->begin(); block.isValid(); block = block.next())
        if (const QTextLayout *layout = block.layout())
            lines += layout->lineCount();
    return lines;
}
