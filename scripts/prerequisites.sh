#!/bin/sh
# Installs the packages a job needs when they are missing, through the system's package
# manager, as root or through sudo when that works without a prompt. Otherwise it stops
# with one line naming what to install. A prepared machine installs nothing.
#
#   scripts/prerequisites.sh build   cmake, a C++ compiler, gputils
#   scripts/prerequisites.sh test    the same, and gpsim and GoogleTest
set -eu

job=${1:-build}
missing=""

have() { command -v "$1" >/dev/null 2>&1; }
need() { missing="$missing $1"; }

have cmake || need cmake
have c++ || have g++ || need g++
have gpasm || need gputils
if [ "$job" = test ]; then
  have gpsim || need gpsim
  gtest_found=0
  for dir in /usr/include /usr/local/include; do
    [ -f "$dir/gtest/gtest.h" ] && [ -f "$dir/gmock/gmock.h" ] && gtest_found=1
  done
  [ "$gtest_found" = 1 ] || need googletest
fi

[ -z "$missing" ] && exit 0

# Package names per package manager; GoogleTest is split differently on each.
if have apt-get; then
  packages=$(echo "$missing" | sed 's/googletest/libgtest-dev libgmock-dev/')
  update="apt-get update -qq"
  install="apt-get install -y -qq"
  hint="apt-get install -y"
  export DEBIAN_FRONTEND=noninteractive
elif have dnf; then
  packages=$(echo "$missing" | sed 's/g++/gcc-c++/; s/googletest/gtest-devel gmock-devel/')
  update=true
  install="dnf install -y -q"
  hint="dnf install -y"
else
  echo "Missing:$missing. Install them with your package manager, then run this command again." >&2
  exit 1
fi

if [ "$(id -u)" = 0 ]; then
  sudo=""
elif have sudo && sudo -n true 2>/dev/null; then
  sudo="sudo -n"
else
  echo "Missing:$missing. Install them with: sudo $hint$packages" >&2
  exit 1
fi

echo "Installing$packages" >&2
$sudo $update >/dev/null
# shellcheck disable=SC2086
$sudo $install $packages >/dev/null
