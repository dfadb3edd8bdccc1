# The browser build (emcmake cmake --preset web): its libraries, built for it from Debian's sources into a prefix
# outside the clone by tools/web/deps.sh, and how its programs are linked and given the game's files.

set(TOLLIMO_WEB_PREFIX "$ENV{TOLLIMO_WEB_PREFIX}" CACHE PATH "The libraries built for the browser")
if(NOT IS_DIRECTORY "${TOLLIMO_WEB_PREFIX}/lib/pkgconfig")
  message(FATAL_ERROR "The browser build needs TOLLIMO_WEB_PREFIX: the folder that `tools/web/deps.sh` prints")
endif()
# A program and its libraries throw and longjmp with one model, or a catch misses what a library throws. A prefix
# that does not say was built with the runtime's emulation.
set(prefix_exceptions -fexceptions)
if(EXISTS "${TOLLIMO_WEB_PREFIX}/exceptions.txt")
  file(STRINGS "${TOLLIMO_WEB_PREFIX}/exceptions.txt" prefix_exceptions LIMIT_COUNT 1)
endif()
list(JOIN TOLLIMO_WEB_EXCEPTIONS " " program_exceptions)
if(NOT prefix_exceptions STREQUAL program_exceptions)
  message(FATAL_ERROR "The libraries in ${TOLLIMO_WEB_PREFIX} were built with \"${prefix_exceptions}\", not "
                      "\"${program_exceptions}\": use the folder that `tools/web/deps.sh` prints now")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${TOLLIMO_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${TOLLIMO_WEB_PREFIX}")
# In place of the system's libraries: emcmake points pkg-config at Emscripten's own.
set(ENV{PKG_CONFIG_LIBDIR} "${TOLLIMO_WEB_PREFIX}/lib/pkgconfig")
# Where the header-only libraries are.
include_directories(SYSTEM "${TOLLIMO_WEB_PREFIX}/include")

find_package(ZLIB REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
foreach(package CLI11 nlohmann_json)
  find_package(${package} QUIET)
  if(NOT TARGET ${package}::${package})
    add_library(${package}::${package} INTERFACE IMPORTED)
  endif()
endforeach()

# SDL's audio calls these from its JavaScript: Emscripten's own build of SDL would have asked for them. The first is
# our own (src/platform/web/sound_library.js). They are read from a file, since their dollar signs survive no quoting
# from here to the linker.
file(WRITE ${CMAKE_BINARY_DIR}/sdl_functions.json [=[["$autoResumeAudioContext", "$dynCall"]]=])
# What the page needs of the runtime: the file system for the save's storage, and fetch for HTTP. No code is made from
# text (DYNAMIC_EXECUTION=0), which the page's policy refuses. WebGL's extensions are left off: the runtime would
# otherwise turn on every one the browser has as the context is made, which costs a slow phone a tenth of a second or
# more before the first frame, and neither SDL's GLES2 renderer nor the display asks for any (they draw with what
# every WebGL 1 context has, and ask only for extensions that no browser offers).
set(TOLLIMO_WEB_LINK_OPTIONS
  ${TOLLIMO_WEB_EXCEPTIONS} -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -sFETCH=1 -lidbfs.js -sMAX_WEBGL_VERSION=2
  -sDYNAMIC_EXECUTION=0 -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','callMain','addRunDependency','removeRunDependency']"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl_functions.json
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/cmake/web_library.js")
# Every script in a web/ folder of src/ runs before main, in the order of its path, but one whose name ends in
# _library.js, which gives functions of the runtime (in place of the runtime's own, where it has them).
file(GLOB_RECURSE TOLLIMO_WEB_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*/web/*.js)
list(SORT TOLLIMO_WEB_SCRIPTS)
set(TOLLIMO_WEB_LIBRARIES ${TOLLIMO_WEB_SCRIPTS})
list(FILTER TOLLIMO_WEB_SCRIPTS EXCLUDE REGEX "_library\\.js$")
list(FILTER TOLLIMO_WEB_LIBRARIES INCLUDE REGEX "_library\\.js$")

# The game's files, as the program finds them beside itself (engine::Resources::ProgramFolder), packed into the packs
# that every program of the page shares (tools/web/pack.py), which the page gives it (web/loader.js).
set(TOLLIMO_WEB_FOLDER /tollimo)
set(packed ${CMAKE_BINARY_DIR}/packs.json)
set(packer ${CMAKE_SOURCE_DIR}/tools/web/pack.py)
add_custom_command(OUTPUT ${packed}
  COMMAND Python3::Interpreter ${packer} ${CMAKE_BINARY_DIR} ${TOLLIMO_WEB_FOLDER}
  DEPENDS ${packer} ${CMAKE_SOURCE_DIR}/tools/web/pack_groups.py ${CMAKE_SOURCE_DIR}/tools/web/likeness.py
          ${CMAKE_BINARY_DIR}/art/index.json
  COMMENT "Packing the game's files for the browser")
add_custom_target(packed_files ALL DEPENDS ${packed})
add_dependencies(packed_files assets)

# Links a program for the page: NAME.js and NAME.wasm, which read the packs that the page gives them.
function(tollimo_web_program name)
  target_link_options(${name} PRIVATE ${TOLLIMO_WEB_LINK_OPTIONS})
  foreach(script ${TOLLIMO_WEB_SCRIPTS})
    target_link_options(${name} PRIVATE "SHELL:--pre-js ${script}")
  endforeach()
  foreach(library ${TOLLIMO_WEB_LIBRARIES})
    target_link_options(${name} PRIVATE "SHELL:--js-library ${library}")
  endforeach()
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${TOLLIMO_WEB_SCRIPTS} ${TOLLIMO_WEB_LIBRARIES}
                                                     ${CMAKE_SOURCE_DIR}/cmake/web_library.js)
  add_dependencies(${name} packed_files)
endfunction()

# The loops that go over every pixel of a picture, as a room's first frame does to copy, halve and survey its background
# and pages, run several times as fast compiled for speed as for size, for a few kilobytes more; and so, by a twentieth
# of a frame, do those that go over every picture drawn and every quad sent in each frame; and those that step every
# component, routine, clip, bone and particle of the scene in each frame, which a phone's slower processor feels most.
# Their own optimisation keeps them from the precompiled header, which is built for size. Inlining is asked for again:
# the -Os that comes first on each line turns it off for the rest of it, a later -O2 or not, and then each sum of two
# points, each bound and overlap of a quad stays a call of its own, paid thousands of times a frame.
file(GLOB texture_files ${CMAKE_SOURCE_DIR}/src/engine/render/texture*.cpp)
file(GLOB canvas_files ${CMAKE_SOURCE_DIR}/src/engine/render/canvas*.cpp)
set(each_frame animation/animator.cpp animation/clip.cpp animation/rig.cpp animation/skeleton.cpp
               animation/timeline.cpp scene/frame_loop.cpp scene/life_cycle.cpp scene/object.cpp scene/object_space.cpp
               particles/particle_effect.cpp scene/routine.cpp scene/scheduler.cpp)
list(TRANSFORM each_frame PREPEND ${CMAKE_SOURCE_DIR}/src/engine/)
set_source_files_properties(
  ${CMAKE_SOURCE_DIR}/src/engine/render/coverage.cpp ${CMAKE_SOURCE_DIR}/src/engine/render/image.cpp ${texture_files}
  ${canvas_files} ${CMAKE_SOURCE_DIR}/src/engine/render/renderer.cpp
  ${CMAKE_SOURCE_DIR}/src/engine/render/sprite.cpp ${CMAKE_SOURCE_DIR}/src/engine/render/camera.cpp ${each_frame}
  ${CMAKE_SOURCE_DIR}/src/engine/sdl/web/gl_display.cpp
  PROPERTIES COMPILE_OPTIONS "-O2;-finline-functions" SKIP_PRECOMPILE_HEADERS ON)
