# How everything is compiled, and the two functions that the other CMake files are written in.

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(EMSCRIPTEN)
  # Exceptions and setjmp/longjmp are WebAssembly's own, as in every library the program links (tools/web/deps.sh),
  # rather than the runtime's emulation in JavaScript, which wraps every call that may throw.
  set(TOLLIMO_WEB_EXCEPTIONS -fwasm-exceptions -sSUPPORT_LONGJMP=wasm)
  # clang 14 finds coroutines only in std::experimental, and says so at every use.
  add_compile_options(${TOLLIMO_WEB_EXCEPTIONS} -Wno-deprecated-experimental-coroutine)
else()
  # g++ 12 reports -Wrestrict and -Wmaybe-uninitialized falsely inside std::string and std::optional.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()
# The meters' 32-bit arithmetic must round at every step, on every processor.
add_compile_options(-ffp-contract=off)
# The precompiled header serves only files that are compiled with its own flags, and some libraries ask for threads.
# The browser build has none: a page that runs threads must be served with cross-origin isolation.
if(EMSCRIPTEN)
  add_compile_options(-fpch-preprocess)
else()
  add_compile_options(-pthread -fpch-preprocess)
endif()
include_directories(src)

file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <engine/scene/coroutine.h> <filesystem> <functional> <map> <memory> <optional> <set>
  <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)

# Links a target to its libraries and gives it the precompiled standard headers.
function(tollimo_target name)
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# A library made of every source file in some folders of src/.
function(tollimo_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  list(TRANSFORM LAYER_FOLDERS REPLACE "(.+)" "src/\\1/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  # A folder named web/ holds what only a browser has, and one named native/ beside it the desktop's way of the same.
  if(EMSCRIPTEN)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/.*/native/")
  else()
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/src/.*/web/")
  endif()
  add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC ${LAYER_PUBLIC} Fmt)
  tollimo_target(${name} ${LAYER_PRIVATE})
endfunction()
