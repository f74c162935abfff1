#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds Bandlayouter and then either runs it or runs
# every test.   tools/bootstrap.sh run | test
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-run}"
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev qt6-image-formats-plugins qt6-svg-dev
          libsqlite3-dev libgtest-dev xvfb xauth xdotool x11-utils fonts-dejavu-core
          desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl appstream lld
          dbus-daemon at-spi2-core openbox)

sudo=""
updated=no
# Installs the packages of the list that are not installed yet.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ] && [ -z "$sudo" ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "$0: needs root to install ${missing[*]}: run it as root, or install sudo" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  if [ "$updated" = no ]; then
    $sudo apt-get update
    updated=yes
  fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
}

install_missing "${packages[@]}"

# CI first checks that every C++ file (the program, its tests, tools, benchmarks and fuzzer) is
# laid out as the repository's .clang-format says (Debian's clang-format): a drift fails before
# anything is built.
if [ "$mode" = test ] && [ "${CI:-}" = "true" ]; then
  install_missing clang-format
  git ls-files -z 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' \
    'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' | xargs -0 clang-format --dry-run --Werror
fi

# The document parser's fuzzer, run by CI only, is built with clang and its sanitizer and fuzzer
# runtime, which come with the clang release that the clang package installs (14 on Debian 12,
# 19 on Debian 13): its name is read from that clang.
install_fuzzer_tools() {
  install_missing clang
  local clang_major
  clang_major="$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)"
  if [ -z "$clang_major" ]; then
    echo "$0: cannot tell the version of the installed clang" >&2
    exit 1
  fi
  install_missing "libclang-rt-$clang_major-dev"
}

build="${BUILD_DIR:-build}"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBL_WARNINGS_AS_ERRORS="$werror"
# One compile per processor: Ninja's default of two more only made the compilers wait on each
# other (three test programs built on 8 processors: 64 s against 70-74 s).
jobs="$(nproc)"
cmake --build "$build" --parallel "$jobs"

case "$mode" in
  run)
    exec "$build/bin/bandlayouter" "${@:2}"
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
    if [ "${CI:-}" = "true" ]; then
      # The same tests under the address and undefined-behaviour sanitizers, from a second build
      # of the libraries and test programs only (not the program, the benchmarks or the fuzzer),
      # at -O1 with line tables: enough for a fault's backtrace to name file and line.
      sanitize="$build-sanitize"
      cmake -S . -B "$sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBL_WARNINGS_AS_ERRORS=ON \
            -DBL_SANITIZE=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
      cmake --build "$sanitize" --target bl_tests --parallel "$jobs"
      ctest --test-dir "$sanitize" -L bl_tests --output-on-failure --parallel "$(nproc)"
      # The document parser under libFuzzer with address and undefined-behaviour checks.
      install_fuzzer_tools
      CC=clang CXX=clang++ cmake -S . -B "$build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBL_FUZZ=ON
      cmake --build "$build-fuzz" --target document_fuzz --parallel "$jobs"
      rm -rf "$build-fuzz/corpus" && mkdir -p "$build-fuzz/corpus"
      "$build-fuzz/bin/document_fuzz" -max_total_time=60 -print_final_stats=1 "$build-fuzz/corpus" fuzz/corpus/document
    fi
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
