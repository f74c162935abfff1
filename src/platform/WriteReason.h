#pragma once
// Why a file could not be written, in the user's terms. The libraries that write (SQLite, Qt's
// save file) name a read-only file or folder in their own words ("attempt to write a readonly
// database", "Permission denied"), or not at all.
#include <QString>

// A file as messages name it: its name alone, as a person reads it, in curly quotes.
QString quotedFileName(const QString &path);

// The system's words for an errno value.
QString systemReason(int error);

// The reason for a failed write to `path`, ending in a full stop: the file is read-only, its
// folder does not exist or cannot be written to, else `fallback` (the library's own words).
QString writeFailureReason(const QString &path, const QString &fallback);
