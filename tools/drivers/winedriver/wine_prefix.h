#pragma once

#include <string>

namespace WineDriver {

// Makes own a copy of the Wine prefix made, for programs that run in it alone: its files
// hard links, its registries copies, for Wine rewrites them in place, which would write
// through a link. Hard links cannot cross file systems: own lies beside made. Gives own.
std::string CopyOfPrefix(const std::string& made, const std::string& own);

} // namespace WineDriver
