#pragma once

#include <stdexcept>
#include <string>

namespace Bench {

// A probe that could not measure: the bench stops and names it, and prints no figure.
class ProbeFailed : public std::runtime_error {
public:
    ProbeFailed(const std::string& probe, const std::string& what) : std::runtime_error(probe + ": " + what) {}
};

// How a child process ended, in words, from its exit status or minus the signal that
// ended it.
std::string DescribeExit(int status);

} // namespace Bench
