// What Graphics does for a window once it is first on screen, timed in process: making
// the window's surface, which on X11 opens libxcb and libxcb-render and the fill
// connection, with its three round trips. Half a second after a window of Pestrol's
// size is shown, it makes the surface once, prints the time it took in milliseconds and
// ends.

#include "form1_boxes.h"

#include "drawing/surfaces/window_surface.h"
#include "forms/form.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Forms::Form form;
    form.SetClientSize({Form1Boxes::Client.width, Form1Boxes::Client.height});
    form.SetText("Form1");
    form.Show();

    QTimer::singleShot(500, [&] {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        const auto surface = Drawing::WindowSurface::For(QApplication::topLevelWidgets().front());
        std::printf("%.4f\n", std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::fflush(stdout);
        application.quit();
    });
    return application.exec();
}
