#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not installed yet.
set -euo pipefail

# The one list of packages for building, testing and running the game.
PACKAGES=(
  build-essential
  cmake
  pkg-config
  libgtest-dev
  googletest
  libgmock-dev
  libbenchmark-dev
  nlohmann-json3-dev
  libsdl2-dev
  libsdl2-ttf-dev
  libx11-dev
  libpng-dev
  libcurl4-openssl-dev
  libssl-dev
  fonts-wqy-microhei
  xvfb
  xauth
  clang
  clang-format
  locales
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  status="$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)"
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$pkg")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ "$(id -u)" -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "deps.sh: missing packages (${missing[*]}) and neither root nor sudo to install them" >&2
  exit 1
fi

install_missing() {
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

echo "deps.sh: installing ${missing[*]}"
if ! install_missing; then
  echo "deps.sh: install failed; updating the package lists and trying again" >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  install_missing
fi
