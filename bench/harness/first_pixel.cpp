#include "first_pixel.h"

#include "form1_boxes.h"

#include <chrono>
#include <thread>

namespace Bench {
namespace {

using namespace std::chrono;
using Clock = steady_clock;

// A point of the first rectangle that the second one does not cover.
const int firstRectangleX = Form1Boxes::First.x + 4;
const int firstRectangleY = Form1Boxes::First.y + 4;
const Drivers::Rgb red {255, 0, 0};

Drivers::Rgb firstRectanglePixel(X11Desk& desk, X11Program& program)
{
    return desk.X().Read(program.Window(), firstRectangleX, firstRectangleY, 1, 1).At(0, 0);
}

std::string inWords(Drivers::Rgb colour)
{
    return std::to_string(colour.red) + "," + std::to_string(colour.green) + "," + std::to_string(colour.blue);
}

// Covers and uncovers the first rectangle's corner, which the window then repaints as it
// was before any run.
void unpaintFirstRectangle(X11Desk& desk, X11Program& program)
{
    desk.X().MapWindowOver(program.Window(), firstRectangleX - 10, firstRectangleY - 10, 20, 20);
    desk.X().DestroyCover();
    const auto deadline = Clock::now() + seconds(5);
    // Until the window repaints it, the uncovered area shows what the black cover left.
    for (Drivers::Rgb shown = red; shown == red || shown == Drivers::Rgb {0, 0, 0}; shown = firstRectanglePixel(desk, program)) {
        if (Clock::now() > deadline)
            program.Fail("did not repaint its uncovered window within 5 s");
        std::this_thread::sleep_for(milliseconds(1));
    }
}

// The run goes on.
double clickToFirstPixel(X11Desk& desk, X11Program& program)
{
    program.PointAtKresli2();
    unpaintFirstRectangle(desk, program);
    std::this_thread::sleep_for(milliseconds(300));

    program.ClickKresli2();
    const auto released = Clock::now();
    const auto deadline = released + seconds(5);
    while (firstRectanglePixel(desk, program) != red) {
        if (Clock::now() > deadline)
            program.Fail("showed no red pixel within 5 s of a click, but " + inWords(firstRectanglePixel(desk, program)));
    }
    return duration<double, std::milli>(Clock::now() - released).count();
}

} // namespace

double TimeFirstPixel(X11Desk& desk, X11Program& program)
{
    const double time = clickToFirstPixel(desk, program);
    program.AwaitRunEnd();
    std::this_thread::sleep_for(milliseconds(700));
    return time;
}

double FirstClickAfterStartup(X11Desk& desk, const Program& program)
{
    X11Program shown(desk, program.name, {program.path}, {});
    const double time = clickToFirstPixel(desk, shown);
    // Rather than wait out the run of five seconds the click started.
    shown.Terminate();
    return time;
}

} // namespace Bench
