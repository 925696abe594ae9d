/*
 * Removes an unusable QT_SCALE_FACTOR from the environment; it must run before the Qt application
 * object is created, which reads the variable.
 */
#include "runtime/scale_factor.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

namespace Runtime {

void IgnoreUnusableScaleFactor()
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const QByteArray given = qgetenv("QT_SCALE_FACTOR");
    bool isNumber = false;
    const double factor = given.toDouble(&isNumber);
    // Both limits pass; an empty value fails the conversion, and NaN fails the comparisons.
    if (isNumber && factor >= 0.25 && factor <= 8)
        return;
    std::fprintf(stderr, "Pestrol: QT_SCALE_FACTOR \"%s\" is not a number from 0.25 to 8; it is ignored and the window starts at scale 1\n",
                 given.constData());
    qunsetenv("QT_SCALE_FACTOR");
}

} // namespace Runtime
