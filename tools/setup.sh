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

# build_web [TARGET...]: builds the browser version into build/web, with the libraries that it needs and its page.
build_web() {
  install_packages "$root/tools/packages-web.txt"
  # Debian packs npm apart from Node.js; a Node.js from elsewhere brings its own, with which Debian's would clash.
  command -v npm >/dev/null || install_packages <(echo npm)
  local prefix
  prefix=$("$root/tools/web/deps.sh") || return 1
  # Debian's emcc runs its optimiser with whatever Node.js is first on the path, which must find Debian's modules.
  export NODE_PATH=/usr/share/nodejs
  # Configured afresh when the prefix has changed, as it does with what the libraries are built from or how: CMake
  # keeps what it found in the old one otherwise.
  [[ -f $root/build/web/build.ninja ]] &&
    grep -qsxF "TOLLIMO_WEB_PREFIX:PATH=$prefix" "$root/build/web/CMakeCache.txt" ||
    emcmake cmake -S "$root" --preset web --fresh --log-level=WARNING -DTOLLIMO_WEB_PREFIX="$prefix"
  ninja -C "$root/build/web" -j "${JOBS:-$(nproc)}" "$@"
  "$root/tools/web/page.py" "$root/build/web"
  [[ ! -f $root/build/web/tollimo.js ]] || "$root/tools/web/home.py" "$root/build/web"
}
