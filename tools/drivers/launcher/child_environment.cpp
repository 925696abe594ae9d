/*
 * Keeps a child's environment as a list of NAME=VALUE strings, copied from this process's own and
 * then edited by name, which leaves this process's variables as they are.
 */
#include "child_environment.h"

extern char** environ;

namespace Launcher {
namespace {

std::string nameOf(const std::string& entry)
{
    return entry.substr(0, entry.find('='));
}

} // namespace

Environment Environment::Inherited()
{
    Environment environment;
    for (char** entry = environ; *entry; ++entry)
        environment.entries_.emplace_back(*entry);
    return environment;
}

void Environment::Set(const std::string& name, const std::string& value)
{
    // Without this, an inherited entry would stay beside the new one and the name would occur
    // twice.
    Remove(name);
    entries_.push_back(name + "=" + value);
}

void Environment::Remove(const std::string& name)
{
    std::erase_if(entries_, [&](const std::string& entry) { return nameOf(entry) == name; });
}

void Environment::Apply(const std::string& change)
{
    const std::size_t equals = change.find('=');
    if (equals == std::string::npos)
        Remove(change);
    else
        Set(change.substr(0, equals), change.substr(equals + 1));
}

} // namespace Launcher
