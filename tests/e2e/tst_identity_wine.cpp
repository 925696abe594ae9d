#include "wine_session.h"

#include <QImage>
#include <QTest>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <map>
#include <memory>

using namespace E2E;

namespace {

// The images of a window's _NET_WM_ICON, by their width: each is its width, its height and
// its pixels as ARGB, row by row.
std::map<int, QImage> windowIcons(const std::string& displayName, XDriver::Window window)
{
    std::map<int, QImage> icons;
    const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(displayName.c_str()), &XCloseDisplay);
    if (!display)
        return icons;
    Atom type;
    int format;
    unsigned long items, remaining;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display.get(), window, XInternAtom(display.get(), "_NET_WM_ICON", False), 0, 1 << 20, False, XA_CARDINAL, &type,
                           &format, &items, &remaining, &data)
            != Success
        || !data)
        return icons;
    // Xlib gives 32-bit items as longs.
    const unsigned long* values = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long at = 0; at + 2 <= items;) {
        const int width = static_cast<int>(values[at]);
        const int height = static_cast<int>(values[at + 1]);
        at += 2;
        if (width <= 0 || height <= 0 || at + static_cast<unsigned long>(width) * height > items)
            break;
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                icon.setPixel(x, y, static_cast<QRgb>(values[at++]));
        icons[width] = icon;
    }
    XFree(data);
    return icons;
}

} // namespace

// What tells Pestrol.exe's window from others under Wine: the icon it shows, which the
// window manager reads from the server.
class IdentityUnderWineTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowsIconIsTheProgramsIcon_data();
    void theWindowsIconIsTheProgramsIcon();

private:
    WineSession session_;
};

void IdentityUnderWineTest::theWindowsIconIsTheProgramsIcon_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("16 x 16") << 16;
    QTest::newRow("32 x 32") << 32;
}

// Wine gives the server both of the window's icons, the small and the large, in
// _NET_WM_ICON. An icon of 16 colours has no alpha: its transparent pixels are those of its
// mask, whatever their colour.
void IdentityUnderWineTest::theWindowsIconIsTheProgramsIcon()
{
    QFETCH(int, size);
    const QImage made = QImage(QStringLiteral(ICON_PNG_DIR "/%1x%1/pestrol.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(made.size(), QSize(size, size));
    auto pestrol = session_.StartShown();
    QVERIFY(pestrol);
    const std::map<int, QImage> icons = windowIcons(session_.DisplayName(), pestrol->Window());
    QVERIFY2(icons.count(size), "the window shows no icon of that size");
    const QImage& shown = icons.at(size);
    QCOMPARE(shown.size(), made.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb want = made.pixel(x, y);
            const QRgb got = shown.pixel(x, y);
            if (qAlpha(want) == 0 ? qAlpha(got) != 0 : got != want)
                QFAIL(qPrintable(QStringLiteral("at (%1, %2) the icon shows %3, not %4").arg(x).arg(y).arg(got, 8, 16, QLatin1Char('0')).arg(want, 8, 16, QLatin1Char('0'))));
        }
    }
}

QTEST_GUILESS_MAIN(IdentityUnderWineTest)
#include "tst_identity_wine.moc"
