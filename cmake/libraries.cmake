# The system libraries. tools/packages.txt names their Debian packages; the browser build takes the same libraries,
# built for it from Debian's sources (cmake/web.cmake).

find_package(PkgConfig REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

if(EMSCRIPTEN)
  include(cmake/web.cmake)
else()
  find_package(CLI11 REQUIRED)
  find_package(CURL REQUIRED)
  find_package(GTest REQUIRED)
  find_package(OpenSSL REQUIRED)
  find_package(PNG REQUIRED)
  find_package(ZLIB REQUIRED)
  find_package(glm REQUIRED)
  find_package(nlohmann_json REQUIRED)
  pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
endif()

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf libwebp)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.2-c++)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
if(EMSCRIPTEN)
  # The browser's libraries are static, and name what they need in turn only among pkg-config's private ones.
  foreach(package SDL Vorbis Lua Zip)
    set_property(TARGET PkgConfig::${package} APPEND PROPERTY INTERFACE_LINK_OPTIONS ${${package}_STATIC_LDFLAGS})
  endforeach()
endif()

# Linked without its CMake package, whose definitions would keep the precompiled header from being shared.
find_library(FMT_LIBRARY fmt REQUIRED)
add_library(Fmt INTERFACE)
target_link_libraries(Fmt INTERFACE ${FMT_LIBRARY})
