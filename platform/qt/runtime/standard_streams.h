#pragma once

namespace Runtime {

// Opens /dev/null as any of standard input, output and error that the process was started
// without, so that no connection or file opened later takes one of their numbers and
// receives what is meant for the terminal.
void OpenClosedStandardStreams();

} // namespace Runtime
