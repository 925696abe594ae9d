// The platform layer's fill, timed inside runs like Pestrol's: a picture box in a window
// of Pestrol's size, the opaque fill and then the 256 translucent ones through
// Graphics::FillRectangle, each translucent one followed by Sleep(20). Usage: layer_fill
// [RUNS]; half a second after the window is shown, it does the runs, prints the mean time
// of one FillRectangle in each, in milliseconds, and ends.

#include "form1_boxes.h"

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
    pictureBox->SetLocation({Form1Boxes::PictureBox.x, Form1Boxes::PictureBox.y});
    pictureBox->SetSize({Form1Boxes::PictureBox.width, Form1Boxes::PictureBox.height});
    form.Controls().Add(pictureBox);
    form.SetClientSize({Form1Boxes::Client.width, Form1Boxes::Client.height});
    form.SetText("Form1");
    const auto graphics = pictureBox->CreateGraphics();
    Drawing::SolidBrush brush(Drawing::Color::Red);
    form.Show();

    using Clock = std::chrono::steady_clock;
    Clock::duration filling {};
    auto fill = [&](Drawing::Color colour, const Form1Boxes::Box& box) {
        brush.SetColor(colour);
        const auto start = Clock::now();
        graphics->FillRectangle(brush, box.x, box.y, box.width, box.height);
        filling += Clock::now() - start;
    };
    auto run = [&] {
        filling = {};
        fill(Drawing::Color::FromArgb(255, 0, 0), Form1Boxes::FirstInPicture);
        for (int alpha = 255; alpha >= 0; --alpha) {
            fill(Drawing::Color::FromArgb(alpha, 70, 180, 0), Form1Boxes::SecondInPicture);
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
