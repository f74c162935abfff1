#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Bandlayouter and then either runs it or runs
# every test.   tools/bootstrap.sh run | test
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-run}"
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins libsqlite3-dev
          libgraphicsmagick++1-dev libgtest-dev xvfb xauth xdotool x11-utils fonts-dejavu-core
          clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

build="${BUILD_DIR:-build}"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBL_WARNINGS_AS_ERRORS="$werror"
cmake --build "$build"

case "$mode" in
  run)
    exec "$build/bin/bandlayouter" "${@:2}"
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$build" --output-on-failure
    if [ "${CI:-}" = "true" ]; then
      # The document parser under libFuzzer with address and undefined-behaviour checks.
      CC=clang CXX=clang++ cmake -S . -B "$build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBL_FUZZ=ON
      cmake --build "$build-fuzz" --target document_fuzz
      rm -rf "$build-fuzz/corpus" && mkdir -p "$build-fuzz/corpus"
      "$build-fuzz/bin/document_fuzz" -max_total_time=60 -print_final_stats=1 "$build-fuzz/corpus" fuzz/corpus/document
    fi
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
