#!/usr/bin/env bash
# Installs what building, testing and the demo need on Debian 12, once:
# packages already present are not fetched again.
set -euo pipefail

packages=(
    cmake make g++ libgtest-dev clang libclang-rt-14-dev python3
    g++-mingw-w64-i686 binutils-mingw-w64-i686
    wine wine32:i386 wine64 fonts-wine xvfb xdotool x11-utils imagemagick
    zip unzip p7zip-full libarchive-tools openjdk-17-jdk-headless
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
fi
as_root apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
