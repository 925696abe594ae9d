/*
 * Checks Color::FromArgb: the order of its four arguments, the alpha that its three-argument form
 * fills in, and the std::invalid_argument it throws for a component outside 0 to 255.
 */
#include "drawing/color.h"

#include <QTest>

#include <stdexcept>

using Drawing::Color;

class ColorTest : public QObject {
    Q_OBJECT

private slots:
    void fromArgbTakesAlphaFirst();
    void threeComponentsGiveAnOpaqueColour();
    void componentsOutsideAByteAreRefused_data();
    void componentsOutsideAByteAreRefused();
};

void ColorTest::fromArgbTakesAlphaFirst()
{
    // The four values all differ, so any two components that were swapped would show.
    const Color color = Color::FromArgb(17, 70, 180, 0);
    QCOMPARE(color.A(), 17);
    QCOMPARE(color.R(), 70);
    QCOMPARE(color.G(), 180);
    QCOMPARE(color.B(), 0);
}

void ColorTest::threeComponentsGiveAnOpaqueColour()
{
    QVERIFY(Color::FromArgb(255, 0, 0) == Color::Red);
    QCOMPARE(Color::FromArgb(1, 2, 3).A(), 255);
}

void ColorTest::componentsOutsideAByteAreRefused_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    // Each row puts one component out of range and keeps the other three valid, so the exception
    // can only be due to that one. -1 and 256 are the nearest values outside a byte.
    QTest::newRow("alpha -1") << -1 << 0 << 0 << 0;
    QTest::newRow("alpha 256") << 256 << 0 << 0 << 0;
    QTest::newRow("red 256") << 255 << 256 << 0 << 0;
    QTest::newRow("green -1") << 255 << 0 << -1 << 0;
    QTest::newRow("blue 1000") << 255 << 0 << 0 << 1000;
}

void ColorTest::componentsOutsideAByteAreRefused()
{
    QFETCH(int, alpha);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Color::FromArgb(alpha, red, green, blue));
}

QTEST_APPLESS_MAIN(ColorTest)
#include "tst_color.moc"
