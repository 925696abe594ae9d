/*
 * Writes the reason for a toolkit fallback to the log.
 */
#include "drawing/fallback_log.h"

#include <QLoggingCategory>

namespace Drawing {
namespace {

Q_LOGGING_CATEGORY(drawingLog, "pestrol.drawing", QtWarningMsg)

} // namespace

void LogToolkitFallback(std::string_view whyNot)
{
    // A string_view need not end in a null character, so its length is passed along.
    qCDebug(drawingLog, "drawing through the toolkit: %.*s", static_cast<int>(whyNot.size()), whyNot.data());
}

} // namespace Drawing
