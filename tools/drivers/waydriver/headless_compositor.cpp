/*
 * Starts a sway in a temporary folder and drives it from outside. The constructor writes the
 * configuration, launches sway and polls the runtime folder until both the Wayland and the IPC
 * sockets exist and sway answers on the latter. From then on Command and FindView go through that
 * one IPC connection, while Grab runs grim as a client on the Wayland socket. Once the constructor
 * has returned, a lost connection shows as false or an empty result, not as an exception. Stop
 * undoes everything, for the destructor and for a start that failed.
 */
#include "headless_compositor.h"

#include "output_of.h"
#include "time_bounds.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace WayDriver {
namespace {

// A background that no fill of the program uses.
constexpr const char* baseConfig = R"(xwayland disable
output * bg #204060 solid_color
default_border none
default_floating_border none
focus_follows_mouse no
for_window [app_id="(?i)^pestrol$"] floating enable
)";

// A folder that cannot be opened reads as an empty one, so the result is then none.
std::optional<std::string> firstEntry(const fs::path& folder, const std::string& prefix, const std::string& suffix)
{
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(suffix))
            return entry.path().string();
    }
    return std::nullopt;
}

// Searches depth first: the node itself, then its tiled children, then its floating ones. Both pid
// and title must match, so another window of the same process is passed over. A node without
// children ends the recursion, as a missing array reads as empty.
std::optional<View> findView(const QJsonObject& node, long pid, const QString& title)
{
    if (node.value(QLatin1String("pid")).toInteger() == pid && node.value(QLatin1String("name")).toString() == title) {
        const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
        const QJsonObject windowRect = node.value(QLatin1String("window_rect")).toObject();
        View view;
        view.id = node.value(QLatin1String("id")).toInteger();
        view.appId = node.value(QLatin1String("app_id")).toString().toStdString();
        // window_rect is relative to the container's rect, so the two are added: a rect at x 100
        // with a window_rect at x 2 puts the content at 102. The size comes from window_rect alone
        // and leaves out what sway draws around the content.
        view.x = rect.value(QLatin1String("x")).toInt() + windowRect.value(QLatin1String("x")).toInt();
        view.y = rect.value(QLatin1String("y")).toInt() + windowRect.value(QLatin1String("y")).toInt();
        view.width = windowRect.value(QLatin1String("width")).toInt();
        view.height = windowRect.value(QLatin1String("height")).toInt();
        return view;
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray()) {
            if (auto view = findView(child.toObject(), pid, title))
                return view;
        }
    }
    return std::nullopt;
}

} // namespace

HeadlessCompositor::HeadlessCompositor(const std::vector<std::string>& configLines)
{
    std::string pattern = (fs::temp_directory_path() / "pestrol-sway-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the pattern holds the folder's real name
    // afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a folder for sway");
    directory_ = pattern;
    // mkdtemp makes a folder that only its owner may enter. Under root, sway runs as nobody and
    // must still pass through it to the configuration and the runtime folder.
    fs::permissions(directory_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                    | fs::perms::others_read | fs::perms::others_exec);
    const fs::path runtime = fs::path(directory_) / "runtime";
    const fs::path config = fs::path(directory_) / "config";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    {
        // The inner block closes the file, so that its text is written out before sway reads it.
        std::ofstream file(config);
        file << baseConfig;
        for (const std::string& line : configLines)
            file << line << '\n';
    }
    // sway creates its sockets in the runtime folder, which is open to its owner alone: under root
    // that owner has to be nobody.
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || chown(runtime.c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
            throw std::runtime_error("cannot hand the runtime folder to nobody");
    }

    Launcher::Options options;
    // The compositor goes with whoever started it, even when that one crashes.
    if (asRoot)
        options.command = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--pdeathsig=TERM"};
    else
        options.command = {"setpriv", "--pdeathsig=TERM"};
    options.command.insert(options.command.end(), {"sway", "-c", config.string()});
    options.environment.Set("XDG_RUNTIME_DIR", runtime.string());
    options.environment.Set("WLR_BACKENDS", "headless");
    options.environment.Set("WLR_LIBINPUT_NO_DEVICES", "1");
    // pixman draws in software, so no GPU is needed.
    options.environment.Set("WLR_RENDERER", "pixman");
    // Inherited values would name the display and sockets of the session around this one.
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY", "SWAYSOCK", "I3SOCK"})
        options.environment.Remove(name);
    options.output = Launcher::Stream::Null();
    options.error = Launcher::Stream::Null();
    options.ownGroup = true;
    try {
        server_ = Launcher::Process(std::move(options));
    } catch (const std::exception&) {
        // No destructor runs when a constructor throws, so the folder is removed here, as after
        // the loop below.
        Stop();
        throw std::runtime_error("cannot start sway");
    }

    const auto deadline = std::chrono::steady_clock::now() + TimeBounds::CompositorStarts;
    do {
        // The socket's lock file is made first, then the socket beside it.
        const auto lock = firstEntry(runtime, "wayland-", ".lock");
        const auto ipc = firstEntry(runtime, "sway-ipc.", ".sock");
        // Cutting the five characters of ".lock" from the lock file's path leaves the socket's:
        // "wayland-1.lock" gives "wayland-1".
        if (lock && ipc && fs::exists(lock->substr(0, lock->size() - 5))) {
            socket_ = lock->substr(0, lock->size() - 5);
            ipcSocket_ = *ipc;
            // A socket file may exist before sway answers on it; a failed attempt just leads to
            // another round.
            if (connectIpc())
                return;
        }
        // A sway that has already ended will not make its sockets: give up now, not at the
        // deadline.
        if (server_.Wait(0ms))
            break;
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < deadline);
    Stop();
    throw std::runtime_error("sway did not start (is it installed?)");
}

HeadlessCompositor::~HeadlessCompositor()
{
    Stop();
}

// The folder goes last, once sway, which keeps its sockets there, has been stopped. Also works
// after a start that never got as far as an IPC connection.
void HeadlessCompositor::Stop()
{
    ipc_.reset();
    server_.Stop();
    std::error_code ignored;
    fs::remove_all(directory_, ignored);
}

// The connection is stored only after sway has answered a request on it, so a failed attempt
// leaves ipc_ empty. The scale for Grab is read here, once, from the first output; without one it
// is 1.
bool HeadlessCompositor::connectIpc()
{
    try {
        auto ipc = std::make_unique<SwayIpc>(ipcSocket_);
        const QJsonArray outputs = QJsonDocument::fromJson(QByteArray::fromStdString(ipc->Outputs())).array();
        outputScale_ = outputs.at(0)[QLatin1String("scale")].toDouble(1);
        ipc_ = std::move(ipc);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool HeadlessCompositor::Command(const std::string& command)
{
    try {
        return ipc_->Command(command);
    } catch (const std::runtime_error&) {
        return false;
    }
}

// Asks for a fresh tree at each call, so a caller can poll until the window is listed. None means
// either that no window matches or that sway no longer answers.
std::optional<View> HeadlessCompositor::FindView(long pid, const std::string& title)
{
    std::string tree;
    try {
        tree = ipc_->Tree();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    return findView(QJsonDocument::fromJson(QByteArray::fromStdString(tree)).object(), pid, QString::fromStdString(title));
}

// Takes the area in logical pixels and returns the output's: at scale 1.5, an area of 100 x 60 at
// the layout's origin comes back as 150 x 90. When grim gives no picture or one that cannot be
// decoded, the result has no pixels.
Drivers::Pixels HeadlessCompositor::Grab(int x, int y, int width, int height)
{
    Launcher::Options options;
    // At the output's own scale, grim gives its pixels as they are; at its default, the next
    // whole scale, it would resample a fractional one.
    options.command = {"grim", "-t", "ppm", "-s", QString::number(outputScale_).toStdString(), "-g",
                       std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" + std::to_string(height), "-"};
    options.environment.Set("WAYLAND_DISPLAY", socket_);
    options.input = Launcher::Stream::Null();
    options.error = Launcher::Stream::Null();
    Drivers::Pixels pixels;
    const std::optional<std::string> ppm = Launcher::OutputOf(std::move(options), TimeBounds::ScreenshotTaken);
    if (!ppm)
        return pixels;
    // In RGB32 each pixel is one QRgb, which the cast of the scan lines below relies on. A picture
    // that fails to decode stays null through the conversion.
    const QImage image = QImage::fromData(QByteArray::fromStdString(*ppm), "PPM").convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return pixels;
    pixels.width = image.width();
    pixels.height = image.height();
    pixels.rgb.reserve(std::size_t(pixels.width) * pixels.height);
    for (int row = 0; row < pixels.height; ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int column = 0; column < pixels.width; ++column)
            pixels.rgb.push_back({qRed(line[column]), qGreen(line[column]), qBlue(line[column])});
    }
    return pixels;
}

} // namespace WayDriver
