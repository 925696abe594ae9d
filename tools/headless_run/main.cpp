// Shows what Pestrol does on a machine with no display: runs it on an Xvfb server of its
// own, clicks "kresli2", waits for the drawing to finish and saves the window as a PNG.

#include "client_process.h"
#include "virtual_display.h"
#include "x_client.h"

#include <QImage>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <thread>

using namespace std::chrono_literals;

namespace {

QImage toImage(const XDriver::Pixels& pixels)
{
    QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const XDriver::Rgb& rgb = pixels.At(x, y);
            image.setPixel(x, y, qRgb(rgb.red, rgb.green, rgb.blue));
        }
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PESTROL OUTPUT.png\n", argv[0]);
        return 2;
    }
    XDriver::VirtualDisplay display;
    XDriver::RuntimeDirectory runtimeDir;
    XDriver::XClient x(display.Name());
    const pid_t pestrol = XDriver::StartClient({argv[1]}, {display.Name(), runtimeDir.Path(), {}});
    const XDriver::Window window = x.WaitForWindow(pestrol, "Form1", 10s);
    if (!window || !x.Ping(window, 10s)) {
        std::fprintf(stderr, "Pestrol showed no window\n");
        kill(pestrol, SIGTERM);
        return 1;
    }
    std::this_thread::sleep_for(200ms);

    // "kresli2" sits at (480, 464), 192 x 32, for the 5 x 13 cell its layout is given in.
    const XDriver::Geometry client = x.ClientGeometry(window);
    const double xScale = client.width / 712.0;
    const double yScale = client.height / 558.0;
    std::printf("Clicking \"kresli2\"; the drawing holds the window for about five seconds...\n");
    x.ClickAt(window, int((480 + 96) * xScale), int((464 + 16) * yScale));
    std::this_thread::sleep_for(100ms);
    if (!x.Ping(window, 30s))
        std::fprintf(stderr, "Pestrol did not answer after the drawing\n");

    const QImage shot = toImage(x.Read(window, 0, 0, client.width, client.height));
    x.RequestClose(window);
    int status = 0;
    waitpid(pestrol, &status, 0);
    if (!shot.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("Saved the window after one run of \"kresli2\" to %s\n", argv[2]);
    std::printf("Pestrol exited with status %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return 0;
}
