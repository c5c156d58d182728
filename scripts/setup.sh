# Shared by scripts/play and scripts/test (sourced, not run): installs the
# Debian 12 packages the game needs when any is missing, then configures and
# builds into the folder given as $1 with the CMake options that follow.
packages=(
  build-essential cmake pkg-config git
  libsqlite3-dev libsimdjson-dev libbullet-dev libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang
)

install_missing_packages() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_into() {
  local dir="$1"
  shift
  cmake -S "$root" -B "$dir" "$@"
  cmake --build "$dir" -j "$(nproc)"
}

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
