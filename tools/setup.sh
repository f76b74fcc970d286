# Shared by ./run, ./test and CI. Source it; progress goes to standard error, since scripts read standard output.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [test]: installs what is missing of packages.txt, with its [test] section on request.
install_packages() {
  local last='/^\[test\]/,$d'
  [[ ${1:-} != test ]] || last='/^\[test\]/d'
  install_missing $(sed -e 's/#.*//' -e "$last" "$root/packages.txt")
  [[ ${1:-} != test ]] || unpack_gvfs_modules
}

# The tests with a session bus that never answers run with the GIO modules that every Debian desktop has.
# Installed, they would bring a disk manager and its daemons along; unpacked here, they are the tests' alone.
unpack_gvfs_modules() {
  local into=$root/build/gvfs
  [[ ! -e $into/usr/lib/x86_64-linux-gnu/gio/modules/libgvfsdbus.so ]] || return 0
  echo "Unpacking gvfs's modules into $into" >&2
  local packages
  packages=$(mktemp -d)
  # As root, apt would download as its own user, who may not write in a folder of ours.
  local as=()
  ((EUID != 0)) || as=(-o APT::Sandbox::User=root)
  (cd "$packages" && apt-get "${as[@]}" download gvfs gvfs-libs gvfs-common) >&2 </dev/null
  mkdir -p "$into"
  local package
  for package in "$packages"/*.deb; do dpkg-deb -x "$package" "$into"; done
  rm -rf "$packages"
}

# install_missing PACKAGE...
install_missing() {
  local missing=() package
  for package in "$@"; do
    [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=(env DEBIAN_FRONTEND=noninteractive)
  ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update >&2 </dev/null
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build PRESET [TARGET]
build() {
  (cd "$root" && cmake --preset "$1" --log-level=WARNING >/dev/null &&
    cmake --build --preset "$1" --target "${2:-all}") >&2 </dev/null
}
