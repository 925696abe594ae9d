#include "wine_loader.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>

namespace WineDriver {
namespace {

// Debian's wine64 package puts the 64-bit loader here.
const char* const debianWine64 = "/usr/lib/wine/wine64";

// The machine field of a PE file's header, 0 for a file that is not one.
std::uint16_t peMachineOf(const std::string& program)
{
    std::ifstream file(program, std::ios::binary);
    unsigned char offset[4] {};
    if (!file.seekg(0x3c) || !file.read(reinterpret_cast<char*>(offset), 4))
        return 0;
    const std::uint32_t header = offset[0] | offset[1] << 8 | offset[2] << 16 | std::uint32_t(offset[3]) << 24;
    unsigned char signature[6] {};
    if (!file.seekg(header) || !file.read(reinterpret_cast<char*>(signature), 6) || signature[0] != 'P' || signature[1] != 'E' ||
        signature[2] != 0 || signature[3] != 0)
        return 0;
    return static_cast<std::uint16_t>(signature[4] | signature[5] << 8);
}

// A Windows path, as C:\Program Files\..., as the file of the prefix's drive; any other
// path as it is.
std::string fileOf(const std::string& program, const std::string& prefix)
{
    const bool windowsPath = program.size() > 2 && std::isalpha(static_cast<unsigned char>(program[0])) && program[1] == ':' && program[2] == '\\';
    if (!windowsPath)
        return program;
    std::string file = prefix + "/dosdevices/" + char(std::tolower(static_cast<unsigned char>(program[0]))) + ":" + program.substr(2);
    std::replace(file.begin(), file.end(), '\\', '/');
    return file;
}

} // namespace

std::string LoaderFor(const std::string& program, const std::string& prefix)
{
    constexpr std::uint16_t amd64 = 0x8664;
    if (peMachineOf(fileOf(program, prefix)) == amd64 && access(debianWine64, X_OK) == 0)
        return debianWine64;
    return "wine";
}

} // namespace WineDriver
