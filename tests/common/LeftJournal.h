#pragma once
// What a writer through SQLite's own journal leaves beside a plot when it is killed part-way
// through a transaction that has already written into the file (an older build, another tool):
// a hot journal holding every page of the plot's items as it was.
#include <QFile>
#include <QString>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

// `change` is the transaction's SQL, which never commits.
inline void journalLeftBeside(const QString &path,
                              const char *change = "UPDATE streams SET data=randomblob(length(data)) WHERE "
                                                   "name='thedata'") {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        // a cache this small spills the change into the file before the commit
        sqlite3_exec(db, "PRAGMA cache_size=2; BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, change, nullptr, nullptr, nullptr);
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(QFile::exists(path + QStringLiteral("-journal")));
}
