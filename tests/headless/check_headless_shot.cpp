// Checks the window that the headless run saved, with the 5 x 13 test font: it has the
// layout's own size, and above the controls it shows the red rectangle under the green
// one in the picture box, and the background everywhere else. Names the first pixel that
// is wrong and exits with status 1.

#include "form1_layout.h"

#include <QImage>
#include <QRect>

#include <cstdio>
#include <cstdlib>

namespace {

using namespace Form1Layout;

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
    if (shot.size() != ClientSize) {
        std::printf("the saved window is %d x %d rather than %d x %d\n", shot.width(), shot.height(), ClientSize.width(),
                    ClientSize.height());
        return 1;
    }
    const QRgb background = shot.pixel(2, 2);
    for (int y = AboveTheControls.top(); y <= AboveTheControls.bottom(); ++y) {
        for (int x = AboveTheControls.left(); x <= AboveTheControls.right(); ++x) {
            const QRgb shown = shot.pixel(x, y);
            const char* where = "the background";
            bool right = same(shown, background);
            if (SecondRectangle.contains(x, y)) {
                where = "the green rectangle";
                right = near(shown, qRgb(70, 180, 0));
            } else if (FirstRectangle.contains(x, y)) {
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
