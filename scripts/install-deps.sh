#!/bin/sh
# Installs the Debian packages that building, running and testing Vestra need:
#   scripts/install-deps.sh [kind]     (the kinds of scripts/build.sh; asan and fuzz add the sanitizer runtimes)
# Idempotent: quiet when everything is present; runs apt-get update only when a package is missing.
set -eu

PACKAGES="
  build-essential clang cmake ninja-build ccache mold pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev qt6-translations-l10n
  firebird-dev firebird3.0-server-core firebird3.0-server firebird3.0-utils
  zlib1g-dev libzip-dev libxlsxwriter-dev libfreexl-dev libexpat1-dev libsodium-dev
  libgtest-dev libgmock-dev poppler-utils
  libreoffice-calc-nogui libreoffice-writer-nogui chromium
  fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth
"
case "${1:-}" in asan|fuzz) PACKAGES="$PACKAGES libclang-rt-14-dev" ;; esac

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
