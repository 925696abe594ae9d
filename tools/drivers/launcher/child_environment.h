#pragma once

#include <string>
#include <vector>

namespace Launcher {

// The environment a child is started with, as NAME=VALUE entries.
class Environment {
public:
    // Empty.
    Environment() = default;
    // This process's environment as it is now.
    static Environment Inherited();

    void Set(const std::string& name, const std::string& value);
    void Remove(const std::string& name);
    // NAME=VALUE sets a variable, a bare NAME removes it.
    void Apply(const std::string& change);

    const std::vector<std::string>& Entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

} // namespace Launcher
