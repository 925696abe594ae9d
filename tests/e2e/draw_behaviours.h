#pragma once

#include "session.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace E2E {

// What a click on "kresli2" does, written once for every surface the fills can take. Each
// draw test derives from this with a session of its own, and adds what only that session
// shows; Qt Test runs these slots with the derived test's.
class DrawBehaviours : public QObject {
    Q_OBJECT

protected:
    // A program shown on the test's display server at a scale of 1 or 2; none when it did
    // not show.
    virtual std::unique_ptr<Pestrol> StartShown(const Launch& launch, int scale) = 0;
    // The most one fill and what follows it up to the pause takes on this surface, in ms
    // (one of TimeBounds' FillMs).
    virtual int FillMsAtMost(int scale) const = 0;
    // The means by which the session scales a window: environment variables of the
    // toolkit's on X11, the output's scale on Wayland.
    virtual QStringList ScaleMeans() const = 0;
    // A program shown at that scale, on a session of its own, which the next call ends.
    virtual std::unique_ptr<Pestrol> StartScaled(const Launch& launch, const QString& means, qreal scale) = 0;

private slots:
    void aRunPaintsBothRectanglesAndNothingElse_data();
    void aRunPaintsBothRectanglesAndNothingElse();
    void atEveryScaleARunShowsWhatTheToolkitPaints_data();
    void atEveryScaleARunShowsWhatTheToolkitPaints();
    void oneFillBlendsOverTheRedBeneathIt_data();
    void oneFillBlendsOverTheRedBeneathIt();
    void aFillKeepsWhatTheToolkitRepaintedSinceTheLastFill();
    void duringARunTheShownPictureIsExact();
    void aClickDuringARunStartsOneMoreRunAfterIt();
    void aCloseRequestEndsTheProgramWithStatusZero_data();
    void aCloseRequestEndsTheProgramWithStatusZero();
    void theCpuIsNearlyIdleDuringARun();

private:
    // The longest a run may hold the window: its 256 pauses, each of which may end late,
    // and its 257 fills.
    qint64 runAtMost(int scale) const;
};

} // namespace E2E
