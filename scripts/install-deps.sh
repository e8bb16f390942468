#!/usr/bin/env bash
# install-deps.sh [--main | --native]: installs what the build needs on a
# Debian machine, only what is missing. With --main only what the main job
# (scripts/run.sh) builds with: the native compiler and CMake, without the
# test and benchmark libraries, clang for fuzzing and the Windows cross build.
# With --native what the native tests and benchmarks build with, by hand: the
# main job's tools and GoogleTest, libxml2 and Google Benchmark, without
# clang and the Windows cross build, by far the largest part.
set -euo pipefail
# A usage error prints the synopsis alone: piped into head, usage could die of
# SIGPIPE and exit 141 under pipefail instead of 2.
synopsis="usage: bash scripts/install-deps.sh [--main | --native | -h | --help]"
usage() {
  echo "$synopsis"
  echo "Installs with apt-get (through sudo when not root) what the build needs on a"
  echo "Debian machine, only what is missing: the native compiler, CMake, Make and Ninja,"
  echo "GoogleTest, Google Benchmark, libxml2 and xmllint, clang for fuzzing, the"
  echo "mingw-w64 cross compiler and wine. With --main only what the main job"
  echo "(scripts/run.sh) builds with: the native compiler, CMake and Make. With --native"
  echo "what the native tests and benchmarks build with: those and GoogleTest, libxml2"
  echo "and Google Benchmark."
}
set_name=all
case "${1:-}" in
  "") ;;
  --main) set_name=main ;;
  --native) set_name=native ;;
  -h | --help) usage; exit 0 ;;
  *) echo "install-deps.sh: unknown option '$1'" >&2; echo "$synopsis" >&2; exit 2 ;;
esac
if (($# > 1)); then
  echo "install-deps.sh: one option at most" >&2
  echo "$synopsis" >&2
  exit 2
fi
packages=(cmake make g++)
case "$set_name" in
  native) packages+=(libgtest-dev libgmock-dev libbenchmark-dev libxml2-dev) ;;
  all) packages+=(ninja-build libgtest-dev libgmock-dev libbenchmark-dev libxml2-dev libxml2-utils clang
    libclang-rt-14-dev locales) ;;
esac
missing=()
for package in "${packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
# The Windows build: the mingw-w64 cross compiler (posix threads), GoogleTest's
# sources to build for it, and wine to run its tests; without the recommended
# extras (fonts, sound and media stacks) that the tests do not use.
windows_packages=()
if [ "$set_name" = all ]; then
  windows_packages=(g++-mingw-w64-x86-64-posix googletest wine wine64 wine64-preloader)
fi
missing_windows=()
for package in "${windows_packages[@]}"; do
  dpkg -s "$package" >/dev/null 2>&1 || missing_windows+=("$package")
done
if ((${#missing[@]} + ${#missing_windows[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
  fi
  if ((${#missing_windows[@]})); then
    echo "installing: ${missing_windows[*]}"
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
      "${missing_windows[@]}"
  fi
fi
