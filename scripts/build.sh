#!/usr/bin/env bash
# Configures and builds into the given folder; further arguments go to CMake and may
# override the options set here. The options are set on every run, so a value cached in
# the folder from an earlier configuration cannot change what the scripts build.
# PESTROL_WERROR=ON makes every warning an error, as CI builds. PESTROL_JOBS is how many
# compilers run at once, all the machine's processors by default. PESTROL_BUILD_TARGETS,
# when set, names the targets to build in place of all.
set -euo pipefail
build_dir=$1
shift
cmake -S "$(dirname "$0")/.." -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=ON -DPESTROL_BUILD_HEADLESS_RUN=ON -DPESTROL_SANITIZE=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR="${PESTROL_WERROR:-OFF}" "$@" >/dev/null
targets=()
[[ -z ${PESTROL_BUILD_TARGETS:-} ]] || read -ra targets <<<"--target $PESTROL_BUILD_TARGETS"
cmake --build "$build_dir" --parallel "${PESTROL_JOBS:-$(nproc)}" "${targets[@]}"
