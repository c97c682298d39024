#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing; with the argument "fuzz", also
# those of the fuzz targets (clang and its libFuzzer and sanitizer runtimes); with "ci", also the
# tools CI checks the code with (clang, clang-tidy, clang-format, cmake-format).
# As root it calls apt-get; otherwise it prints the command to run.
set -euo pipefail

packages=(nlohmann-json3-dev libglm-dev libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
          libsdl2-dev libsdl2-ttf-dev libpng-dev fonts-dejavu-core xvfb
          cmake ninja-build g++)
case "${1:-}" in
  fuzz) packages+=(clang libclang-rt-14-dev) ;;
  ci) packages+=(clang clang-tidy clang-format cmake-format) ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

command="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get update && sudo $command" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
$command
