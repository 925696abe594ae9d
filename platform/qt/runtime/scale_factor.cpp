/*
 * Checks the toolkit's scale variables in the environment and removes those with unusable values,
 * so it has to run before the application object is made. Only a variable that is set is checked,
 * so an unset one brings no message.
 */
#include "runtime/scale_factor.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <cstdio>

namespace Runtime {
namespace {

constexpr double LowestScale = 0.25;
constexpr double HighestScale = 8;
constexpr int BaseDpi = 96;

bool usableScale(const QByteArray& text)
{
    bool isNumber = false;
    const double factor = text.toDouble(&isNumber);
    // Infinities and not-a-number fail these comparisons, even where the text is read as a number.
    return isNumber && factor >= LowestScale && factor <= HighestScale;
}

// Screens are given as "factor" or "name=factor", separated by semicolons.
bool usableScreenScales(const QByteArray& text)
{
    for (const QByteArray& screen : text.split(';')) {
        // Empty entries are skipped: in "1;;2" only 1 and 2 are checked.
        if (screen.isEmpty())
            continue;
        // Splits at the last equals sign, so a name may contain one: "A=B=1.5" gives 1.5.
        const qsizetype equals = screen.lastIndexOf('=');
        if (!usableScale(equals < 0 ? screen : screen.mid(equals + 1)))
            return false;
    }
    return true;
}

bool usableFontDpi(const char* name)
{
    // Read as the toolkit reads it.
    bool isNumber = false;
    const int dpi = qEnvironmentVariableIntValue(name, &isNumber);
    // The limits are 0.25 * 96 = 24 and 8 * 96 = 768, both included.
    return isNumber && dpi >= LowestScale * BaseDpi && dpi <= HighestScale * BaseDpi;
}

void dropUnless(const char* name, bool usable, const char* range)
{
    if (usable)
        return;
    // The message quotes the value from the environment, so it has to come before the variable is
    // removed.
    std::fprintf(stderr, "Pestrol: %s \"%s\" is not %s; it is ignored\n", name, qgetenv(name).constData(), range);
    qunsetenv(name);
}

} // namespace

void IgnoreUnusableScaleSettings()
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        dropUnless("QT_SCALE_FACTOR", usableScale(qgetenv("QT_SCALE_FACTOR")), "a number from 0.25 to 8");
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
        dropUnless("QT_SCREEN_SCALE_FACTORS", usableScreenScales(qgetenv("QT_SCREEN_SCALE_FACTORS")),
                   "a list of numbers from 0.25 to 8");
    if (qEnvironmentVariableIsSet("QT_FONT_DPI"))
        dropUnless("QT_FONT_DPI", usableFontDpi("QT_FONT_DPI"), "a whole number of dots per inch from 24 to 768");
}

} // namespace Runtime
