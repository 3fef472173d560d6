#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev fonts-dejavu-core
  libbox2d-dev libsqlite3-dev sqlite3 libenet-dev nlohmann-json3-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libflatbuffers-dev flatbuffers-compiler
  redis-server libhiredis-dev libcpp-httplib-dev libboost-dev
  iproute2 nftables vde2
  xvfb xauth
  clang libfuzzer-14-dev
)
# Tests of this script add a package no machine has, to see what happens when one is missing.
if [ -n "${TRIADA_DEPS_EXTRA:-}" ]; then packages+=($TRIADA_DEPS_EXTRA); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "These Debian packages are missing and installing them needs root, but there is no sudo." >&2
    echo "Run this once as root:  su -c '$0'   (or install sudo and add yourself to it)." >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
# Given to apt-get as an argument of sudo: sudo drops it from the environment otherwise.
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
