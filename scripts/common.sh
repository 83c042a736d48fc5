# Shared set-up of the build scripts: installs missing Debian packages and
# configures the out-of-source build in build/ (or $VELMORA_BUILD_DIR).
set -euo pipefail

VELMORA_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VELMORA_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libcrypto++-dev
  libutf8proc-dev
  libpcre2-dev
  fonts-liberation fonts-dejavu-core fonts-noto-color-emoji
  adwaita-icon-theme
  xvfb xauth
  desktop-file-utils appstream man-db
  xdg-utils shared-mime-info
  tidy unrtf
  poppler-utils
)

velmora_install_packages() {
  local missing=()
  for p in "${VELMORA_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# velmora_configure <build-dir> <build-type> [cmake args...]
velmora_configure() {
  local dir="$1" type="$2"
  shift 2
  local launcher=()
  # A compiler cache, when the machine has one, makes rebuilds in other
  # checkouts of the tree nearly free.
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake -S "$VELMORA_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${launcher[@]}" "$@" >/dev/null
}

velmora_jobs() { nproc 2>/dev/null || echo 2; }
