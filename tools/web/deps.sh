#!/usr/bin/env bash
# Builds the browser build's C and C++ libraries with Debian's Emscripten, from Debian's own source packages of the
# versions the desktop build links, into one prefix cached outside the clone. Run it, or source it for its functions:
#   tools/web/deps.sh          installs what is missing, builds what is not cached, prints the prefix
#   tools/web/deps.sh prefix   prints the prefix if it is complete, and fails without building anything
# tools/web/README.md describes the cache and what the prefix holds.

# The source packages built, each with the installed binary package whose version the browser build follows.
# In the order built: what the game needs to start comes first.
web_deps_sources=(
  zlib:zlib1g-dev
  libsdl2:libsdl2-dev
  lua5.2:liblua5.2-dev
  fmtlib:libfmt-dev
  libwebp:libwebp-dev
  libsdl2-image:libsdl2-image-dev
  freetype:libfreetype-dev
  libsdl2-ttf:libsdl2-ttf-dev
  libogg:libogg-dev
  libvorbis:libvorbis-dev
  libzip:libzip-dev
  openssl:libssl-dev
)
# Header-only libraries, copied from their installed Debian packages.
web_deps_headers=(nlohmann-json3-dev libglm-dev libcli11-dev)

_web_sudo() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

_web_log() {
  echo "web deps: $*" >&2
}

# _web_deb_entries APT_DIR CODENAME SKIP: prints "URIS|SUITES|COMPONENTS|SIGNED-BY" for each enabled deb entry of that
# Debian release in APT_DIR's sources, leaving out the file SKIP.
_web_deb_entries() (
  apt=$1 codename=$2 skip=$3
  shopt -s nullglob
  {
    # One-line entries: "deb [options] URI SUITE COMPONENT...".
    for file in "$apt/sources.list" "$apt"/sources.list.d/*.list; do
      [[ -f $file ]] || continue
      sed -n -E 's/^[[:space:]]*deb[[:space:]]+(\[([^]]*)\][[:space:]]+)?([^[:space:]]+)[[:space:]]+([^[:space:]]+)[[:space:]]+([^#]*[^#[:space:]]).*$/\3|\4|\5|\2/p' "$file" |
        awk -F'|' '{ signed = ""; if (match($4, /signed-by=[^ ]+/)) signed = substr($4, RSTART + 10, RLENGTH - 10)
                     print $1 "|" $2 "|" $3 "|" signed }'
    done
    # deb822 stanzas, when their Types has deb and they are not disabled.
    for file in "$apt"/sources.list.d/*.sources; do
      [[ $file == "$skip" ]] && continue
      awk '
        function flush() {
          if (types ~ /(^| )deb( |$)/ && enabled != "no" && uris != "")
            print uris "|" suites "|" components "|" signed
          types = uris = suites = components = signed = ""; enabled = "yes"
        }
        BEGIN { enabled = "yes" }
        /^[[:space:]]*#/ { next }
        /^[[:space:]]*$/ { flush(); next }
        {
          key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "")
          if (key == "types") types = $0
          else if (key == "uris") uris = $0
          else if (key == "suites") suites = $0
          else if (key == "components") components = $0
          else if (key == "signed-by") signed = $0
          else if (key == "enabled") enabled = tolower($0)
        }
        END { flush() }' "$file"
    done
  } | grep -E "^[^|]*\|([^|]* )?$codename(-[a-z]+)?( [^|]*)?\|" || true
)

# Writes a deb-src entry beside each Debian deb entry, in a file of our own, and reads the source lists if apt has
# not yet. Handles both the one-line format (sources.list, *.list) and deb822 (*.sources).
_web_enable_sources() {
  local codename list=/etc/apt/sources.list.d/tollimo-web-src.sources entries
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  entries=$(_web_deb_entries /etc/apt "$codename" "$list")
  [[ -n $entries ]] || { _web_log "no Debian $codename entry in apt's sources: add a deb-src one yourself"; return 1; }
  local wanted="" uris suites components signed
  while IFS='|' read -r uris suites components signed; do
    wanted+="Types: deb-src"$'\n'"URIs: $uris"$'\n'"Suites: $suites"$'\n'"Components: $components"$'\n'
    [[ -z $signed ]] || wanted+="Signed-By: $signed"$'\n'
    wanted+=$'\n'
  done <<<"$entries"
  wanted="# Debian's source packages, from which tools/web/deps.sh builds the browser build's libraries."$'\n\n'"$wanted"
  if ! cmp -s "$list" <(printf '%s' "$wanted"); then
    _web_log "adding Debian's source packages to apt's sources ($list)"
    printf '%s' "$wanted" | _web_sudo tee "$list" >/dev/null
    _web_sudo apt-get update -qq
  elif ! apt-cache showsrc zlib 2>/dev/null | grep -q '^Package:'; then
    _web_sudo apt-get update -qq
  fi
}

# _web_candidates SOURCE BINARY: the versions of a source package that Debian's lists offer, best first: the one of the
# installed binary package, so that both builds link the same code, then the others, newest first.
_web_candidates() {
  local source=$1 binary=$2 installed served
  installed=$(dpkg-query -W -f '${source:Version}' "$binary" 2>/dev/null || true)
  served=$(apt-cache showsrc --only-source "$source" 2>/dev/null | sed -n 's/^Version: //p' | sort -u)
  [[ -n $installed ]] && grep -qxF -- "$installed" <<<"$served" && echo "$installed"
  # Newest first by Debian's ordering: an insertion sort, the lists being a few versions long.
  local sorted=() version i
  for version in $served; do
    [[ $version == "$installed" ]] && continue
    for ((i = ${#sorted[@]}; i > 0; i--)); do
      dpkg --compare-versions "$version" le "${sorted[i - 1]}" && break
      sorted[i]=${sorted[i - 1]}
    done
    sorted[i]=$version
  done
  ((${#sorted[@]} == 0)) || printf '%s\n' "${sorted[@]}"
}

# _web_download SOURCE BINARY: downloads a source package into the cache's downloads, unless one of its candidate
# versions is there already, and prints the version it has. A mirror may list a version that it no longer serves, so
# the next candidate is tried.
_web_download() {
  local source=$1 version candidates downloads=$web_deps_cache/downloads
  candidates=$(_web_candidates "$1" "$2")
  [[ -n $candidates ]] || { _web_log "Debian's lists have no source package $source"; return 1; }
  for version in $candidates; do
    [[ -f $downloads/${source}_${version#*:}.ok ]] && { echo "$version"; return; }
  done
  mkdir -p "$downloads"
  for version in $candidates; do
    _web_log "downloading the source of $source $version"
    if (cd "$downloads" && apt-get source --download-only -qq "$source=$version" 2> >(grep -v unsandboxed >&2)); then
      touch "$downloads/${source}_${version#*:}.ok"
      echo "$version"
      return
    fi
  done
  _web_log "could not download any version of $source ($(echo $candidates))"
  return 1
}

# _web_unpack SOURCE VERSION DIR: unpacks a downloaded source package, with Debian's patches applied, into DIR.
_web_unpack() {
  rm -rf "$3" && mkdir -p "$(dirname "$3")"
  dpkg-source --no-check --no-copy -x "$web_deps_cache/downloads/${1}_${2#*:}.dsc" "$3" >/dev/null
}

# What every library is compiled with. No threads: the page runs without them, so needs no cross-origin isolation.
# Exceptions and setjmp/longjmp are WebAssembly's own, as the game's are (cmake/toolchain.cmake): the runtime's
# emulation in JavaScript wraps every call that may throw, and the two kinds do not mix in one program, since a
# library's catch or longjmp of one kind never sees a throw of the other. The prefix says which it was built with.
web_deps_exceptions="-fwasm-exceptions -sSUPPORT_LONGJMP=wasm"
web_deps_cflags="-O2 $web_deps_exceptions"
web_deps_cxxflags="-O2 $web_deps_exceptions"

# _web_cmake SOURCE_DIR [OPTION...]: configures, builds and installs a CMake project into the prefix. The checks that
# run a test program (type sizes, for one) run it in Node.js, and each would silently take a wrong answer from the
# exit code of a failure: emcmake's default gives node a flag that Node.js 20 rejects, and this Emscripten's output
# loads its WebAssembly with fetch() wherever fetch exists, which in Node.js cannot read a file.
_web_cmake() {
  local source=$1
  shift
  emcmake cmake -S "$source" -B "$source/build.web" -G Ninja --log-level=WARNING -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$web_deps_prefix" -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_PREFIX_PATH="$web_deps_prefix" -DCMAKE_FIND_ROOT_PATH="$web_deps_prefix" \
    -DCMAKE_C_FLAGS_RELEASE="$web_deps_cflags" -DCMAKE_CXX_FLAGS_RELEASE="$web_deps_cxxflags" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" "$@"
  ninja -C "$source/build.web" -j "$web_deps_jobs"
  ninja -C "$source/build.web" install
}

# _web_pc NAME VERSION LIBS CFLAGS [REQUIRES]: writes a pkg-config file for a library that installs none.
_web_pc() {
  mkdir -p "$web_deps_prefix/lib/pkgconfig"
  cat >"$web_deps_prefix/lib/pkgconfig/$1.pc" <<PC
prefix=\${pcfiledir}/../..
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1, built for the browser
Version: $2
Requires: ${5:-}
Libs: -L\${libdir} $3
Cflags: -I\${includedir}$4
PC
}

_web_build_zlib() {
  # Its configure script builds the static library alone; its CMake project builds example programs too.
  (cd "$1" && CHOST=wasm32 CFLAGS="$web_deps_cflags" emconfigure ./configure --static --prefix="$web_deps_prefix" &&
    emmake make -j "$web_deps_jobs" libz.a && emmake make install)
}

_web_build_libsdl2() {
  _web_cmake "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

_web_build_libwebp() {
  local tool
  local tools=(ANIM_UTILS CWEBP DWEBP GIF2WEBP IMG2WEBP VWEBP WEBPINFO WEBPMUX EXTRAS)
  _web_cmake "$1" -DWEBP_USE_THREAD=OFF -DWEBP_ENABLE_SIMD=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF \
    $(for tool in "${tools[@]}"; do echo "-DWEBP_BUILD_$tool=OFF"; done)
}

_web_build_libsdl2-image() {
  # stb_image reads PNG and JPEG without libpng or libjpeg; WebP comes from the libwebp built before.
  _web_cmake "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_WEBP_SHARED=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
  # Its CMake project writes a pkg-config file for a shared library only.
  _web_pc SDL2_image "${2%%+*}" -lSDL2_image /SDL2 "sdl2 libwebp"
}

_web_build_freetype() {
  # With the zlib built before: without it, freetype compiles in its own copy, whose symbols clash with zlib's.
  _web_cmake "$1" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_REQUIRE_ZLIB=ON
}

_web_build_libsdl2-ttf() {
  _web_cmake "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  _web_pc SDL2_ttf "${2%%+*}" -lSDL2_ttf /SDL2 "sdl2 freetype2"
}

_web_build_libogg() {
  _web_cmake "$1" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
}

_web_build_libvorbis() {
  _web_cmake "$1" -DBUILD_TESTING=OFF
}

_web_build_lua5.2() {
  # As Debian builds liblua5.2-c++: Lua's C compiled as C++, so that an error unwinds C++ frames as an exception,
  # with Debian's defines less the dynamic loading of C modules, which a page has no use for.
  local file objects=() lib=$web_deps_prefix/lib include=$web_deps_prefix/include/lua5.2
  # luaconf.h includes the header that Debian's rules write, naming the platform in the default module paths.
  printf '#ifndef _LUA_DEB_MULTIARCH_\n#define _LUA_DEB_MULTIARCH_\n#define DEB_HOST_MULTIARCH "%s"\n#endif\n' \
    wasm32-emscripten >"$1/src/lua5.2-deb-multiarch.h"
  for file in "$1"/src/l*.c; do
    [[ $file == */lua.c || $file == */luac.c ]] && continue
    objects+=("${file%.c}.o")
    echo "${file%.c}.o: $file"
    printf '\tem++ -x c++ %s -DLUA_COMPAT_ALL -DLUA_USE_POSIX -c %s -o %s\n' "$web_deps_cxxflags" "$file" "${file%.c}.o"
  done >"$1/web.mk"
  make -C "$1" -f web.mk -j "$web_deps_jobs" "${objects[@]}"
  mkdir -p "$lib" "$include"
  rm -f "$lib/liblua5.2-c++.a"
  emar rcs "$lib/liblua5.2-c++.a" "${objects[@]}"
  cp "$1"/src/{lua.h,luaconf.h,lualib.h,lauxlib.h,lua.hpp,lua5.2-deb-multiarch.h} "$include/"
  _web_pc lua5.2-c++ 5.2.4 -llua5.2-c++ /lua5.2
}

_web_build_fmtlib() {
  _web_cmake "$1" -DFMT_DOC=OFF -DFMT_TEST=OFF -DFMT_FUZZ=OFF
}

_web_build_libzip() {
  _web_cmake "$1" -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF \
    -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF \
    -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
}

_web_build_openssl() {
  # libcrypto alone, in portable C for a generic 32-bit machine, as WebAssembly is. Configure takes the "em" that
  # emcc and emar share for a cross-compiler's prefix, so the build is told there is none.
  (cd "$1" && emconfigure ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine no-tests \
    no-afalgeng no-async no-secure-memory --prefix="$web_deps_prefix" --libdir=lib $web_deps_cflags &&
    emmake make -j "$web_deps_jobs" CROSS_COMPILE= build_generated &&
    emmake make -j "$web_deps_jobs" CROSS_COMPILE= libcrypto.a)
  mkdir -p "$web_deps_prefix/include/openssl" "$web_deps_prefix/lib"
  cp "$1"/include/openssl/*.h "$web_deps_prefix/include/openssl/"
  cp "$1/libcrypto.a" "$web_deps_prefix/lib/"
  _web_pc libcrypto "${2%%-*}" -lcrypto ""
}

# _web_static_pc: every library here is static, so what a pkg-config file keeps private (the libraries it links
# itself) is needed by whatever links it: folds Requires.private and Libs.private into Requires and Libs, so that a
# plain `pkg-config --libs`, as CMake's pkg_check_modules asks, links everything.
_web_static_pc() {
  local file
  for file in "$web_deps_prefix"/lib/pkgconfig/*.pc; do
    awk '
      /^(Requires|Libs)(\.private)?:/ {
        key = $0; sub(/:.*/, "", key); value = $0; sub(/^[^:]*:[ \t]*/, "", value); base = key; sub(/\.private$/, "", base)
        if (!(base in seen)) { order[++n] = base; seen[base] = 1; line[NR] = base }
        values[base] = values[base] " " value
        next
      }
      { line[NR] = ""; text[NR] = $0 }
      END {
        for (i = 1; i <= NR; i++) {
          if (line[i] != "") { v = values[line[i]]; gsub(/[ \t]+/, " ", v); sub(/^ /, "", v); sub(/ $/, "", v); print line[i] ": " v }
          else if (i in text) print text[i]
        }
      }' "$file" >"$file.new"
    mv "$file.new" "$file"
  done
}

# _web_copy_headers PACKAGE: copies a header-only library's headers and CMake package from its installed Debian package.
_web_copy_headers() {
  local file
  dpkg -L "$1" | grep -E '^/usr/(include|share/cmake|share/pkgconfig|lib/cmake)/' | while read -r file; do
    [[ -f $file ]] || continue
    file=${file#/usr/}
    mkdir -p "$web_deps_prefix/$(dirname "$file")"
    cp "/usr/$file" "$web_deps_prefix/$file"
  done
}

# _web_smoke DIR ROOT: builds tools/web/smoke.cpp against the prefix, as the game links, and runs it under Node.js.
_web_smoke() {
  local modules=(sdl2 SDL2_image SDL2_ttf vorbisfile lua5.2-c++ fmt libzip libcrypto zlib libwebp)
  mkdir -p "$1/smoke"
  em++ -std=c++20 -O1 -w $web_deps_exceptions $(pkg-config --cflags "${modules[@]}") "$2/tools/web/smoke.cpp" \
    $(pkg-config --libs "${modules[@]}") $web_deps_exceptions -sALLOW_MEMORY_GROWTH -sNODERAWFS -o "$1/smoke/smoke.js"
  node --no-experimental-fetch "$1/smoke/smoke.js" /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf "$2/assets/sounds/Sparkle.ogg"
}

# _web_resolve [--offline]: finds each source package's version, downloading what is missing unless offline, and sets
# web_deps_versions (SOURCE=VERSION each), web_deps_key and web_deps_prefix. The key is a short hash of those versions,
# the header-only packages' versions, the compiler's, and the recipes and flags above, so that a change to any of them
# builds into a new folder and an old prefix is never taken for the new one.
_web_resolve() {
  local entry source version fetch=_web_download
  [[ ${1:-} == --offline ]] && fetch=_web_downloaded
  web_deps_versions=()
  for entry in "${web_deps_sources[@]}"; do
    source=${entry%%:*}
    version=$("$fetch" "$source" "${entry#*:}") || return 1
    web_deps_versions+=("$source=$version")
  done
  web_deps_key=$(
    {
      printf '%s\n' "${web_deps_versions[@]}" | sort
      dpkg-query -W -f '${Package}=${Version}\n' "${web_deps_headers[@]}" emscripten clang-14 binaryen
      emcc --version | head -1
      echo "$web_deps_cflags|$web_deps_cxxflags"
      declare -f _web_cmake _web_pc _web_copy_headers _web_static_pc $(compgen -A function _web_build_)
    } | sha256sum | cut -c1-12
  )
  web_deps_prefix=$web_deps_cache/$web_deps_key/prefix
}

# _web_downloaded SOURCE BINARY: the version of a source package already in the cache's downloads.
_web_downloaded() {
  local version
  for version in $(_web_candidates "$1" "$2"); do
    [[ -f $web_deps_cache/downloads/${1}_${version#*:}.ok ]] && { echo "$version"; return; }
  done
  return 1
}

# web_deps_prefix: prints the prefix of the libraries if it is built and complete, and fails otherwise.
web_deps_prefix() {
  web_deps_cache=${TOLLIMO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tollimo-web}
  _web_resolve --offline 2>/dev/null && [[ -f $web_deps_prefix/.complete ]] && echo "$web_deps_prefix"
}

# web_deps_build: installs what is missing, builds the libraries not yet in the cache, and prints the prefix.
web_deps_build() {
  local root
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  web_deps_cache=${TOLLIMO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tollimo-web}
  web_deps_jobs=${JOBS:-3}
  declare -F install_packages >/dev/null || source "$root/tools/setup.sh"
  install_packages "$root/tools/packages.txt" >&2
  install_packages "$root/tools/packages-web.txt" >&2
  _web_enable_sources || return 1
  _web_resolve || return 1
  if [[ -f $web_deps_prefix/.complete ]]; then
    echo "$web_deps_prefix"
    return
  fi
  local dir=$web_deps_cache/$web_deps_key
  mkdir -p "$dir/stamps" "$dir/logs" "$web_deps_prefix"
  # One build at a time per key: a second ./check waits for the first and then finds the prefix complete.
  exec {web_deps_lock}>"$dir/lock"
  flock "$web_deps_lock"
  [[ -f $web_deps_prefix/.complete ]] || (
    set -eo pipefail
    # Debian's Emscripten needs Debian's Node.js modules, which another Node.js does not look for.
    export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
    # Only the prefix's pkg-config files: the desktop's would hand the host's headers to Emscripten.
    export EM_PKG_CONFIG_PATH=$web_deps_prefix/lib/pkgconfig PKG_CONFIG_LIBDIR=$web_deps_prefix/lib/pkgconfig
    for source in "${web_deps_headers[@]}"; do
      _web_copy_headers "$source"
    done
    for entry in "${web_deps_versions[@]}"; do
      source=${entry%%=*} version=${entry#*=}
      [[ -f $dir/stamps/$source ]] && continue
      _web_log "building $source $version"
      start=$(date +%s)
      _web_unpack "$source" "$version" "$dir/src/$source"
      # In the background, so that set -e holds inside the recipe, as it would not in a condition.
      (set -e; "_web_build_$source" "$dir/src/$source" "$version") >"$dir/logs/$source.log" 2>&1 &
      if ! wait $!; then
        tail -n 30 "$dir/logs/$source.log" >&2
        _web_log "building $source failed: its log is $dir/logs/$source.log"
        exit 1
      fi
      rm -rf "$dir/src/$source"
      echo "$version $(($(date +%s) - start)) s" >"$dir/stamps/$source"
    done
    _web_static_pc
    _web_log "trying every library under Node.js"
    if ! _web_smoke "$dir" "$root" >"$dir/logs/smoke.log" 2>&1; then
      cat "$dir/logs/smoke.log" >&2
      _web_log "the libraries built, but do not all work: the prefix is left incomplete"
      exit 1
    fi
    printf '%s\n' "${web_deps_versions[@]}" >"$web_deps_prefix/versions.txt"
    dpkg-query -W -f '${Package}=${Version}\n' "${web_deps_headers[@]}" >>"$web_deps_prefix/versions.txt"
    echo "$web_deps_exceptions" >"$web_deps_prefix/exceptions.txt"
    touch "$web_deps_prefix/.complete"
  ) || { exec {web_deps_lock}>&-; return 1; }
  exec {web_deps_lock}>&-
  _web_log "libraries built into $web_deps_prefix"
  echo "$web_deps_prefix"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  set -euo pipefail
  case ${1:-build} in
    build) web_deps_build ;;
    prefix) web_deps_prefix ;;
    *) echo "usage: $0 [build|prefix]" >&2; exit 2 ;;
  esac
fi
