// Checks the window that the headless run saved, with the 5 x 13 test font: it has the
// layout's own size, and above the controls it shows the red rectangle under the green
// one in the picture box, and the background everywhere else. Names the first pixel that
// is wrong and exits with status 1.

#include <QImage>
#include <QRect>

#include <cstdio>
#include <cstdlib>

namespace {

// The picture box lies at (16, 16), the run's rectangles at (50, 50) and (75, 75) in it.
constexpr QRect firstRectangle(66, 66, 100, 50);
constexpr QRect secondRectangle(91, 91, 100, 50);
// The picture box and the margins around it, down to the first of the labels at 456.
constexpr QRect aboveTheControls(0, 0, 712, 450);

bool near(QRgb shown, QRgb expected)
{
    return std::abs(qRed(shown) - qRed(expected)) <= 1 && std::abs(qGreen(shown) - qGreen(expected)) <= 1
        && std::abs(qBlue(shown) - qBlue(expected)) <= 1;
}

bool same(QRgb shown, QRgb expected)
{
    return qRed(shown) == qRed(expected) && qGreen(shown) == qGreen(expected) && qBlue(shown) == qBlue(expected);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SHOT.png\n", argv[0]);
        return 2;
    }
    const QImage shot(QString::fromLocal8Bit(argv[1]));
    if (shot.isNull()) {
        std::printf("no picture could be read from %s\n", argv[1]);
        return 1;
    }
    if (shot.size() != QSize(712, 558)) {
        std::printf("the saved window is %d x %d rather than 712 x 558\n", shot.width(), shot.height());
        return 1;
    }
    const QRgb background = shot.pixel(2, 2);
    for (int y = aboveTheControls.top(); y <= aboveTheControls.bottom(); ++y) {
        for (int x = aboveTheControls.left(); x <= aboveTheControls.right(); ++x) {
            const QRgb shown = shot.pixel(x, y);
            const char* where = "the background";
            bool right = same(shown, background);
            if (secondRectangle.contains(x, y)) {
                where = "the green rectangle";
                right = near(shown, qRgb(70, 180, 0));
            } else if (firstRectangle.contains(x, y)) {
                where = "the red rectangle";
                right = same(shown, qRgb(255, 0, 0));
            }
            if (!right) {
                std::printf("at %d,%d, in %s, the saved window shows %d,%d,%d\n", x, y, where, qRed(shown), qGreen(shown),
                            qBlue(shown));
                return 1;
            }
        }
    }
    return 0;
}
