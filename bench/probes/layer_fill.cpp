// One fill of Pestrol's platform layer, paced as in a draw run: a picture box in a
// shown window, Graphics::FillRectangle then Sleep(20), 257 times. Prints the mean time
// of one FillRectangle, in milliseconds.

#include "drawing/graphics.h"
#include "drawing/solid_brush.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "kernel/sleep.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Forms::Form form;
    auto* pictureBox = new Forms::PictureBox();
    pictureBox->SetLocation({16, 16});
    pictureBox->SetSize({672, 424});
    form.Controls().Add(pictureBox);
    form.SetClientSize({712, 558});
    const auto graphics = pictureBox->CreateGraphics();
    Drawing::SolidBrush brush(Drawing::Color::Red);
    form.Show();

    QTimer::singleShot(500, [&] {
        using Clock = std::chrono::steady_clock;
        Clock::duration filling {};
        const int fills = 257;
        for (int fill = 0; fill < fills; ++fill) {
            brush.SetColor(Drawing::Color::FromArgb(255 - fill % 256, 70, 180, 0));
            const auto start = Clock::now();
            graphics->FillRectangle(brush, 75, 75, 100, 50);
            filling += Clock::now() - start;
            Kernel::Sleep(20);
        }
        std::printf("%.4f\n", std::chrono::duration<double, std::milli>(filling).count() / fills);
        application.quit();
    });
    return application.exec();
}
