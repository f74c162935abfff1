// The generated Resources folder of the build, once the picture generator has filled it:
// every catalogue file is there, reads as a picture and has a usable size.
#include "catalogue/CatalogueTable.h"
#include "catalogue/CursorFiles.h"
#include "catalogue/PictureCatalogue.h"
#include "platform/Resources.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
class RealResources : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder also holds hand-made files; it counts as generated once any picture is in it.
        const QDir dir(QStringLiteral(BL_RESOURCES_DIR));
        const bool generated =
            dir.exists() &&
            std::any_of(catalogueRows().begin(), catalogueRows().end(), [&](const CatalogueRow &row) {
                return QFileInfo::exists(dir.filePath(QString::fromUtf8(row.file)));
            });
        if (!generated)
            GTEST_SKIP() << "no generated pictures in " << BL_RESOURCES_DIR;
        Resources::setFolder(QStringLiteral(BL_RESOURCES_DIR));
    }
    void TearDown() override { Resources::setFolder(QString()); }
};
} // namespace

TEST_F(RealResources, EveryCatalogueFileLoadsAtAUsableSize) {
    PictureCatalogue cat;
    int failures = 0;
    for (const CatalogueRow &row : catalogueRows()) {
        const Picture p = cat.picture(QString::fromUtf8(row.file));
        if (p.isNull()) {
            ADD_FAILURE() << row.file << " is missing or does not read";
            ++failures;
            continue;
        }
        EXPECT_EQ(p.Transparent(), row.kind == PictureKind::Transparent ? 1 : 0) << row.file;
        if (row.role != PictureRole::Interface) {
            EXPECT_GE(p.width(), 16) << row.file;
            EXPECT_GE(p.height(), 16) << row.file;
        }
        if (failures > 20)
            break;
    }
}

TEST_F(RealResources, CursorPicturesHaveTheirSize) {
    for (const CursorFiles::CursorFile &spec : {CursorFiles::kFill, CursorFiles::kDraw}) {
        const QImage image = QImageReader(Resources::path(QString::fromUtf8(spec.file))).read();
        ASSERT_FALSE(image.isNull()) << spec.file;
        EXPECT_EQ(image.size(), QSize(spec.width, spec.height)) << spec.file;
        EXPECT_TRUE(image.hasAlphaChannel()) << spec.file;
    }
    PictureCatalogue cat;
    EXPECT_TRUE(cat.CursorResource168().has_value());
    EXPECT_TRUE(cat.CursorResource169().has_value());
}
