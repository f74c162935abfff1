// A grid cell holds what the plot file keeps of it (255 bytes of UTF-8): input past that is
// refused instead of being cut short when the plot is saved.
#include "InputListFixture.h"

#include "platform/BinaryStream.h"

#include <QClipboard>
#include <QTest>

TEST_F(InputListTest, CellsRefuseTextPastWhatTheFileKeeps) {
    GridListWindow &g = openGrid();
    GridCell *cell = g.cellAt(0);
    const QString a253(253, QLatin1Char('a'));
    cell->setText(a253);
    cell->setFocus();
    cell->end(false);

    QGuiApplication::clipboard()->setText(QString(2, QChar(0xE9))); // four bytes: one too many
    cell->paste();
    EXPECT_EQ(cell->text(), a253);
    QTest::keyClicks(cell, QStringLiteral("bcd"));
    EXPECT_EQ(cell->text(), a253 + QStringLiteral("bc"));

    g.Write_current();
    BinaryStream out;
    out.WritePString(theApp().document.plot.page(1)->value(0));
    BinaryStream in(out.data());
    EXPECT_EQ(in.ReadPString(), a253 + QStringLiteral("bc"));
}
