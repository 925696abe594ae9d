/*
 * Loads the icon in both sizes and checks its dimensions, its palette and the colour of a few
 * chosen pixels.
 */
#include <QImage>
#include <QTest>

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void imagesAreSmallPaletteWindowsOnATransparentGround_data();
    void imagesAreSmallPaletteWindowsOnATransparentGround();
};

void IconsTest::imagesAreSmallPaletteWindowsOnATransparentGround_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16 x 16") << 16;
    QTest::newRow("32 x 32") << 32;
}

void IconsTest::imagesAreSmallPaletteWindowsOnATransparentGround()
{
    QFETCH(int, size);
    // arg() fills both places of %1, so 16 gives /16x16/pestrol.png under ICON_DIR.
    const QImage icon(QStringLiteral(ICON_DIR "/%1x%1/pestrol.png").arg(size));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(size, size));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() <= 16);

    for (QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    // A dark-blue frame and title bar at the top left, white inside, a grey shadow.
    const int edge = size / 16;
    // edge is 1 for the small icon and 2 for the large, so this looks at (2, 2) or (3, 3).
    QCOMPARE(icon.pixel(edge + 1, edge + 1), qRgb(0, 0, 0x80));
    QCOMPARE(icon.pixel(size / 2, size / 2), qRgb(0xff, 0xff, 0xff));
    // The row is 14 for the small icon and 29 for the large.
    QCOMPARE(icon.pixel(size / 2, size - 1 - edge), qRgb(0x80, 0x80, 0x80));
}

QTEST_APPLESS_MAIN(IconsTest)
#include "tst_icons.moc"
