// Shows what Pestrol does on a machine with no display: runs it on an Xvfb server of its
// own, clicks "kresli2", waits for the drawing to finish and saves the window as a PNG.
// Every step has a deadline; a step that fails ends the run with one line naming it and
// status 1.

#include "client_process.h"
#include "kresli2.h"
#include "virtual_display.h"
#include "x_client.h"

#include <QImage>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

using namespace std::chrono_literals;

namespace {

QImage toImage(const Drivers::Pixels& pixels)
{
    QImage image(pixels.width, pixels.height, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) {
            const Drivers::Rgb& rgb = pixels.At(x, y);
            image.setPixel(x, y, qRgb(rgb.red, rgb.green, rgb.blue));
        }
    return image;
}

// A step that did not succeed; what() names it.
struct StepFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool done, const std::string& step)
{
    if (!done)
        throw StepFailed(step);
}

void run(const char* pestrolPath, const char* outputPath)
{
    std::string step = "starting the virtual X server";
    try {
        XDriver::VirtualDisplay display;
        step = "making a runtime folder";
        Drivers::RuntimeDirectory runtimeDir;
        step = "connecting to the virtual X server";
        XDriver::XClient x(display.Name());
        step = "starting Pestrol";
        // Pestrol finds the fonts it would find if started from here.
        const char* fontConfig = std::getenv("FONTCONFIG_FILE");
        XDriver::ClientProcess pestrol({pestrolPath}, {display.Name(), runtimeDir.Path(), fontConfig ? fontConfig : "", {}});

        // Each deadline is several times what its step takes under ASan with four tests on
        // two cores: at most 0.5 s to show the window, 6 s to draw, 0.7 s to exit.
        const XDriver::Window window = pestrol.WaitForWindow(x, "Form1", 10s);
        if (!window) {
            const std::optional<int> ended = pestrol.WaitForExit(0s);
            throw StepFailed(ended ? "starting Pestrol: it ended with status " + std::to_string(*ended) + " before it showed a window"
                                   : "waiting 10 s for Pestrol's window");
        }
        // The toolkit answers a ping as it reads it and paints in a later turn of its loop:
        // the second ping is answered once the window has painted itself.
        require(x.Ping(window, 10s) && x.Ping(window, 10s), "waiting 10 s for the window to answer a ping");

        step = "clicking \"kresli2\"";
        const XDriver::Geometry client = x.ClientGeometry(window);
        const QPoint kresli2 = Kresli2Middle(client.width, client.height);
        std::printf("Clicking \"kresli2\"; the drawing holds the window for about five seconds...\n");
        std::fflush(stdout);
        x.ClickAt(window, kresli2.x(), kresli2.y());
        // A ping can be answered as the toolkit reads the click, before it hands the click
        // on; a part of the window uncovered after the click is repainted only once the
        // drawing has ended. The margin's corner is never black.
        require(x.AwaitRepaint(window, 0, 0, 8, 8, 30s), "waiting 30 s for the window to repaint after the drawing");

        step = "reading the window's pixels";
        const QImage shot = toImage(x.Read(window, 0, 0, client.width, client.height));
        require(shot.save(QString::fromLocal8Bit(outputPath)), std::string("writing ") + outputPath);

        x.RequestClose(window);
        const std::optional<int> status = pestrol.WaitForExit(10s);
        require(status.has_value(), "waiting 10 s for Pestrol to exit after the close request");
        require(*status >= 0, "closing Pestrol: it was ended by signal " + std::to_string(-*status));
        require(*status == 0, "closing Pestrol: it exited with status " + std::to_string(*status));
    } catch (const StepFailed&) {
        throw;
    } catch (const std::exception& error) {
        throw StepFailed(step + ": " + error.what());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PESTROL OUTPUT.png\n", argv[0]);
        return 2;
    }
    try {
        run(argv[1], argv[2]);
    } catch (const StepFailed& failed) {
        std::fprintf(stderr, "pestrol-headless-run: failed at %s\n", failed.what());
        return 1;
    }
    std::printf("Saved the window after one run of \"kresli2\" to %s\n", argv[2]);
    return 0;
}
