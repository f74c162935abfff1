#pragma once
// Compiled once per test executable and taken by each of its files: the test framework and the
// Qt headers nearly every test includes, which cost most of a test file's compile time. Only
// headers of libraries every test links (a folder without widgets skips their part).
#include <gtest/gtest.h>

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#if __has_include(<QApplication>)
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>
#endif

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
