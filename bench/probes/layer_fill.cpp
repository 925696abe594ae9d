// The platform layer's fill, timed inside runs like Pestrol's: a picture box in a window
// of Pestrol's size, the opaque fill and then the 256 translucent ones through
// Graphics::FillRectangle, each translucent one followed by Sleep(20). Usage: layer_fill
// [RUNS]; half a second after the window is shown, it does the runs, prints the mean time
// of one FillRectangle in each, in milliseconds, and ends.

#include "drawing/graphics.h"
#include "drawing/solid_brush.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "kernel/sleep.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 1;
    QApplication application(argc, argv);
    Forms::Form form;
    auto* pictureBox = new Forms::PictureBox();
    pictureBox->SetLocation({16, 16});
    pictureBox->SetSize({672, 424});
    form.Controls().Add(pictureBox);
    form.SetClientSize({712, 558});
    form.SetText("Form1");
    const auto graphics = pictureBox->CreateGraphics();
    Drawing::SolidBrush brush(Drawing::Color::Red);
    form.Show();

    using Clock = std::chrono::steady_clock;
    Clock::duration filling {};
    auto fill = [&](Drawing::Color colour, int x, int y) {
        brush.SetColor(colour);
        const auto start = Clock::now();
        graphics->FillRectangle(brush, x, y, 100, 50);
        filling += Clock::now() - start;
    };
    auto run = [&] {
        filling = {};
        fill(Drawing::Color::FromArgb(255, 0, 0), 50, 50);
        for (int alpha = 255; alpha >= 0; --alpha) {
            fill(Drawing::Color::FromArgb(alpha, 70, 180, 0), 75, 75);
            Kernel::Sleep(20);
        }
        std::printf("%.4f\n", std::chrono::duration<double, std::milli>(filling).count() / 257);
        std::fflush(stdout);
    };
    QTimer::singleShot(500, [&] {
        for (int done = 0; done < runs; ++done)
            run();
        // As Pestrol ends on Wayland: there Qt's teardown can hang, on Qt 6.4 and 6.8.
        if (QGuiApplication::platformName() == QLatin1String("wayland"))
            std::_Exit(0);
        application.quit();
    });
    return application.exec();
}
