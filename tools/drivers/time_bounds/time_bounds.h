#pragma once

#include <chrono>

// How long the tests, the session family, its drivers and the headless run wait for a step
// before they take it as failed, and the bounds the tests put on a run's times. Each bound
// is several times what its step was seen to take at the suite's heaviest load, unless it
// says otherwise: four tests at a time on two cores, with Pestrol and the tests built with
// ASan (PESTROL_SANITIZE). The same bounds were checked to hold under user-mode emulation
// (the arm64 build under qemu-aarch64-static). This is the one place where a comment gives
// a measured time; the scripts and CTest, which cannot include it, keep their own
// literals, listed at the end.
namespace TimeBounds {

// --- Servers -------------------------------------------------------------------------

// Xvfb writes its display number once it accepts clients: in at most 0.5 s.
inline constexpr std::chrono::seconds XServerStarts {20};
// sway answers on its IPC socket in at most 0.6 s.
inline constexpr std::chrono::seconds CompositorStarts {20};
// sway answers a command at once: a command waits for nothing but sway's own work.
inline constexpr std::chrono::seconds CompositorAnswers {10};
// grim reads the output's pixels in at most 0.35 s. The draw tests' last read during a run,
// 4 s after the click, so ends inside the run's 5.12 s of pauses.
inline constexpr std::chrono::seconds ScreenshotTaken {10};
// openbox takes the screen over as it starts: bounded as the X server's start.
inline constexpr std::chrono::seconds WindowManagerStarts {20};
// Wine's first program in a new prefix brings up Wine's services and desktop: that took
// 16 s on two loaded cores, as against 1.5 s on a quiet machine.
inline constexpr std::chrono::seconds WineStarts {120};
// wineserver -k ends what still runs in a prefix.
inline constexpr std::chrono::seconds WineEnds {10};

// --- A program on a session ------------------------------------------------------------

// Each step of showing a window: listed by the server (X11, Wayland), answering, in at
// most 0.5 s.
inline constexpr std::chrono::seconds ShowStep {20};
// Reads 30 ms apart until two agree, 3 s and more: a shown window settles at the first or
// second, in at most 0.7 s.
inline constexpr int SettleReads = 100;
// Until the window answers: five times the longest a test waits for, a run at twice the
// scale, at most 6 s.
inline constexpr int AnswerMs = 30000;
// Two runs, one clicked during the other: twice one answer.
inline constexpr int TwoRunsAnswerMs = 2 * AnswerMs;
// Until the process ends: as long as an answer, for a close during a run ends the process
// once the run has returned.
inline constexpr int ExitMs = 30000;
// A closed window's process ends within about 100 ms of the close, in at most 0.7 s. The
// bound leaves room for eight ending at once under ASan on two busy cores; the headless run
// and the test of those eight closes take longer than it for a hang.
inline constexpr int ClosedEndsMs = 10000;
// A start that cannot show a window ends the process: with a fatal warning in at most
// 0.2 s, without a usable display in at most 0.7 s.
inline constexpr int FailedStartEndsMs = 20000;
// What a program has said on standard error, asked once it has shown its window or ended,
// by when what it says is there: the bound runs out only when it said nothing.
inline constexpr int ErrorsSaidMs = 2000;
// More of what it said, once the first part has come.
inline constexpr int MoreErrorsMs = 100;
// That a shown window's program says nothing more: what start-up says comes before the
// window, so once it shows, it has been said.
inline constexpr int NothingMoreSaidMs = 200;
// After Wine has answered a ping, until it has dispatched the input it read with it: a few
// ms, even on a loaded machine.
inline constexpr std::chrono::milliseconds WineDispatches {100};

// --- A run --------------------------------------------------------------------------

// The most one fill, and what follows it up to its pause, takes on a surface, in ms.
struct FillMs {
    int atScale1;
    int atScale2;
    constexpr int At(int scale) const { return scale == 1 ? atScale1 : atScale2; }
};
// On X11 with RENDER a fill is one request and a round trip.
inline constexpr FillMs FillOnX11 {2, 2};
// Without RENDER, a fill blends in the toolkit's image of the window and puts it on the
// server. On Qt 6.8, with the suite and the bench on the machine at once, a run at scale 1
// took 6684 ms, 2.8 ms a fill.
inline constexpr FillMs FillOnX11WithoutRender {4, 7};
// From when each fill on Qt 6.4 copied the window's whole image (712 x 558 pixels, four
// times as many at twice the scale), as the first fill after the toolkit has painted still
// does: those fills took at most 1.8 and 6.2 ms on average.
inline constexpr FillMs FillOnWayland {2, 7};
// Wine blends each fill in software and sends the window's changed part to the server.
inline constexpr FillMs FillUnderWine {3, 6};
// How late each of a run's pauses may end when the cores are busy.
inline constexpr int PauseEndsLateMs = 1;
// To click, see the window answer and, at the start of a run, its first fill.
inline constexpr int SeeingMs = 600;
// From the click on "kresli2" until the run's second rectangle shows: at most 0.25 s.
inline constexpr int RunStartsMs = 5000;
// A run's CPU time is below this part of its length: blocking sleeps leave it at most
// 40 ms, where a busy wait still gets a core's share of more than a fifth.
inline constexpr int CpuTimeBelowOneIn = 5;
// A ping sent during a run stays unanswered this long, well inside the run's pauses however
// slowly its first fill showed.
inline constexpr std::chrono::milliseconds UnansweredDuringARun {500};
// Long enough for a window whose event loop ran to repaint an uncovered area, still inside
// the run.
inline constexpr int RepaintedIfTheLoopRanMs = 300;

// --- What a test waits for besides ----------------------------------------------------

// A compositor may list a window before it shows its first picture.
inline constexpr int FirstPictureMs = 5000;
// one_blend's blend shows in its pause of 1.5 s.
inline constexpr int BlendShowsMs = 5000;
// "kresli" repainted blank after its click.
inline constexpr int KresliBlankMs = 10000;
// sway resizes a window in at most 20 ms.
inline constexpr int CompositorResizesMs = 4000;
// A click on "kresli2" reaches the window, so that a close after it waits for the run.
inline constexpr int ClickHandledMs = 500;
// The window manager minimises or restores a window under Wine.
inline constexpr int WindowManagerActsMs = 20000;
// Wine repaints a restored window, whose picture box may read black for a while.
inline constexpr int WineRepaintsMs = 10000;
// Another window answers while one runs: well inside the run.
inline constexpr int OtherAnswersDuringARunMs = 2000;
// The run still holds its window once the other window has answered.
inline constexpr std::chrono::milliseconds StillInTheRun {300};
// fill_steps' three colours, 1.5 s each, read one pixel at a time, a read well under 10 ms.
inline constexpr int FillStepsShownMs = 8000;
// Its first colour shows after the click, which reaches the program well under this.
inline constexpr int FirstStepShowsMs = 500;
// How much earlier and later than its pause of 1.5 s each later colour may show: a fill
// held back until the next drawing call would come a whole pause later.
inline constexpr int StepEarlyMs = 50;
inline constexpr int StepLateMs = 300;

// --- Bounds of the scripts and CTest, which keep their own literals ---------------------
//
// tests/e2e/check_accessibility.sh: each wait, 100 times 0.1 s, gives up after 10 s, and
// accessibility_tree.py's search for Pestrol's application after 20 s; the whole check
// takes at most 1.5 s.
//
// CTest's TIMEOUT, which ends a hung test:
// - tests/e2e, 600 s for each test of a program on a session: the longest, tst_draw, takes
//   104 s under ASan, two tests at a time on two cores; installer_wine, 600 s as well.
// - tests/e2e, 120 s for each accessibility check, which takes under a second.
// - tests/e2e, 300 s for wine_prefixes, which makes the prefixes once.
// - tests/headless, 120 s for the headless run, whose own steps are bounded above.
// - tests/launcher, 60 s for the launcher's test of its own child processes.
// - tests/windows, 300 s for each of the layer's unit tests under Wine, which first makes
//   the suite's prefixes when they are missing, as wine_prefixes does.
// - tests/package, 900 s for the reproducible build, which makes two builds of its own.

} // namespace TimeBounds
