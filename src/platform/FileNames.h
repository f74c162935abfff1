#pragma once
// File names as the system gives them: bytes, which need not be valid UTF-8 (a name made on
// a Latin-1 system, an old archive). Qt decodes such bytes lossily, so a plot with such a name
// could neither be found nor saved back. Here every byte that is not part of valid UTF-8 is
// kept as one lone low surrogate (U+DC80 + byte - 0x80), which no valid name contains, and
// encoding turns it back into that byte: decode then encode gives the same bytes. A name that
// is valid UTF-8 decodes and encodes exactly as QFile::decodeName/encodeName do.
#include <QByteArray>
#include <QString>

namespace FileNames {
QString decode(const QByteArray &bytes);
QByteArray encode(const QString &name);
// The name as a person reads it, in a title, a menu or a message: each byte that is no UTF-8
// shows as the replacement character ("plot_\uFFFDt\uFFFD.bnx"), as the desktop's file manager
// and file dialogs show it, where the kept character would show as a "?". Only for showing:
// the name itself stays what decode gave.
QString display(const QString &name);
// `name` made absolute against the current folder, cleaned ("." and ".." gone), without the
// trip through the system's encoding that QFileInfo takes for a relative name.
QString absolute(const QString &name);
// A regular file (through any link) is there under that name.
bool isFile(const QString &name);
// Reads from the open file `fd` until `size` bytes came, the file ended or a read failed,
// through interrupted reads; returns how many came.
qsizetype readUpTo(int fd, char *into, qsizetype size);
} // namespace FileNames
