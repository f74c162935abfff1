#pragma once
// A benchmark runs offscreen unless a platform is named, and keeps its preferences in a folder of
// its own (`config`, made before the application), never the user's.
#include <QTemporaryDir>
#include <QtGlobal>

inline void benchEnvironment(const QTemporaryDir &config) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
}
