#pragma once

#include <string>

namespace WineDriver {

// The command that runs the Windows program, a file of this system or a Windows path in the
// prefix, under Wine: Wine's loader of the program's
// architecture where Wine has one of its own for it, and `wine` otherwise. Debian's `wine`
// runs the 32-bit loader whenever Wine's 32-bit half is installed, and Debian 13's Wine 10
// hands an x86-64 program from that loader to a new process and ends: the program would
// not be the process started, whose window a session finds by its pid and whose status it
// reads.
std::string LoaderFor(const std::string& program, const std::string& prefix);

} // namespace WineDriver
