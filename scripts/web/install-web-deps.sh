#!/usr/bin/env bash
# Installs what the web build needs and is missing: Debian's Emscripten and the tools to unpack
# Debian source packages, a deb-src line for the archive the machine already uses, Chromium for
# the browser test, and the test's npm packages (playwright-core drives the system Chromium;
# it never downloads a browser of its own).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# Beside Emscripten: the host's flatc and the header-only libraries (their headers are copied
# into the web prefix), the fonts the game packs, and the source-package tools.
packages=(emscripten cmake dpkg-dev xz-utils tcl flatbuffers-compiler libflatbuffers-dev nlohmann-json3-dev libglm-dev
  fonts-dejavu-core chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

# apt-get source needs deb-src entries; they mirror the binary ones of Debian's archive.
src_list=/etc/apt/sources.list.d/triada-debian-src.sources
need_update=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$suite" "$suite" | "${sudo_cmd[@]}" tee "$src_list" >/dev/null
  need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ $need_update -eq 1 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser test's driver, pinned by tests/web/package-lock.json.
if [ ! -d "$root/tests/web/node_modules/playwright-core" ]; then
  (cd "$root/tests/web" && npm ci --no-audit --no-fund --silent 2>/dev/null || npm install --no-audit --no-fund --silent)
fi
