#pragma once
// A Resources folder of our own for one test: small pictures written on demand.
#include "platform/Resources.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TempResources {
  public:
    TempResources() { Resources::setFolder(dir_.path()); }
    ~TempResources() { Resources::setFolder(QString()); }

    QString path(const QString &fileName) const { return dir_.filePath(fileName); }

    // A w x h picture of one colour with a pure white top-left pixel.
    void writePicture(const QString &fileName, int w = 20, int h = 18,
                      QColor colour = QColor(40, 90, 140)) const {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        image.setPixel(0, 0, qRgb(255, 255, 255));
        ASSERT_TRUE(image.save(path(fileName), "PNG")) << fileName.toStdString();
    }

    void writeBytes(const QString &fileName, const QByteArray &bytes) const {
        QFile file(path(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

  private:
    QTemporaryDir dir_;
};
