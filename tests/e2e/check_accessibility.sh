#!/usr/bin/env bash
# Starts Pestrol on an Xvfb server of its own, on a private D-Bus session with its own
# accessibility bus, and reads its window through the accessibility registry with
# Debian's Python and its AT-SPI bindings, as a screen reader does. WHEN says whether
# the screen reader was running when Pestrol started ("before") or started once Pestrol's
# window was up ("after").
# Usage: check_accessibility.sh PESTROL WHEN
set -euo pipefail
pestrol=$1
when=$2
checker=$(dirname "$0")/accessibility_tree.py
# The emulator a cross build's programs run under, none for a native build.
read -ra emulator <<<"${PESTROL_EMULATOR:-}"

if [[ ${PESTROL_PRIVATE_SESSION:-} != 1 ]]; then
    PESTROL_PRIVATE_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work GSETTINGS_BACKEND=memory
unset DISPLAY WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# Each wait below gives up after 10 s, for the reason in
# tools/drivers/time_bounds/time_bounds.h.
screen_reader=0
[[ $when == before ]] && screen_reader=1
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=$screen_reader --screen-reader=$screen_reader 2>"$work/bus.log" &
pids+=($!)
# -noreset: without it the server resets as the last of the waits' xwininfo leaves, and
# drops every client still connecting, Pestrol among them when it starts slowly, as under
# an emulator.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")
for _ in $(seq 100); do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done

QT_QPA_PLATFORM=xcb "${emulator[@]}" "$pestrol" 2>"$work/pestrol.log" &
pids+=($!)
if [[ $when == after ]]; then
    for _ in $(seq 100); do
        xwininfo -root -tree 2>/dev/null | grep -q '"Form1"' && break
        sleep 0.1
    done
    # What a screen reader does as it starts.
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' >/dev/null
fi
if ! /usr/bin/python3 "$checker"; then
    echo "Pestrol said:"; cat "$work/pestrol.log"
    exit 1
fi
