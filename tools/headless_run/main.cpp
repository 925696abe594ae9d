// Shows what Pestrol does on a machine with no display: runs it on an Xvfb server of its
// own, clicks "kresli2", waits for the drawing to finish and saves the window as a PNG.
// Every step has a deadline; a step that fails ends the run with one line naming it and
// status 1.

#include "kresli2.h"
#include "time_bounds.h"
#include "x_program.h"

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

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

// A bound in ms, for a step's name.
std::string seconds(int ms)
{
    return std::to_string(ms / 1000) + " s";
}

void require(bool done, const std::string& step)
{
    if (!done)
        throw StepFailed(step);
}

void run(const char* pestrolPath, const char* outputPath)
{
    std::string step = "starting the virtual X server";
    try {
        Sessions::XSession session;
        step = "starting Pestrol";
        Sessions::Launch launch;
        launch.program = QString::fromLocal8Bit(pestrolPath);
        // Pestrol finds the fonts it would find if started from here.
        launch.fontConfig = QString::fromLocal8Bit(qgetenv("FONTCONFIG_FILE"));
        const auto pestrol = session.Start(launch);

        if (!pestrol->Shown()) {
            const int status = pestrol->Ended(0) ? pestrol->WaitForExit(0) : -1;
            throw StepFailed(status >= 0 ? "starting Pestrol: it ended with status " + std::to_string(status) + " before it showed a window"
                                         : "waiting for Pestrol's window to show");
        }

        step = "clicking \"kresli2\"";
        std::printf("Clicking \"kresli2\"; the drawing holds the window for about five seconds...\n");
        std::fflush(stdout);
        pestrol->Click(Kresli2In(pestrol->ClientSize()));
        require(pestrol->Answers(), "waiting " + seconds(TimeBounds::AnswerMs) + " for the window to repaint after the drawing");

        step = "reading the window's pixels";
        const QImage shot = toImage(pestrol->ReadClient());
        require(shot.save(QString::fromLocal8Bit(outputPath)), std::string("writing ") + outputPath);

        pestrol->RequestClose();
        require(pestrol->Ended(TimeBounds::ClosedEndsMs), "waiting " + seconds(TimeBounds::ClosedEndsMs) + " for Pestrol to exit after the close request");
        const int status = pestrol->WaitForExit(0);
        require(status >= 0, "closing Pestrol: it was ended by a signal");
        require(status == 0, "closing Pestrol: it exited with status " + std::to_string(status));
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
