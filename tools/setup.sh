# Shared by ./play and ./check: installs what is missing, and builds. Source it with $root set to the project's folder.

# install_packages LIST: installs those Debian packages of a list that are not installed yet.
install_packages() {
  local missing=() package sudo=()
  command -v dpkg-query >/dev/null || { echo "This is not Debian: install the equivalents of $1 yourself." >&2; return; }
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  for package in $(grep -v '^#' "$1"); do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds into build/PRESET, doing only what changed.
build() {
  local preset=$1
  shift
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING
  ninja -C "$root/build/$preset" -j "${JOBS:-$(nproc)}" "$@"
}
