# Puts assets/, the baked art/ and fonts/ beside the programs.

file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

find_file(LATIN_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_file(DEVANAGARI_FONT Lohit-Devanagari.ttf PATHS /usr/share/fonts/truetype/lohit-devanagari REQUIRED
  NO_CMAKE_FIND_ROOT_PATH)
file(COPY ${LATIN_FONT} ${DEVANAGARI_FONT} DESTINATION ${CMAKE_BINARY_DIR}/fonts FOLLOW_SYMLINK_CHAIN)

# Built from the engine's pictures alone, since the engine waits for the art.
add_executable(tollimo-pack-art tools/pack_art.cpp src/engine/render/image.cpp src/engine/sdl/image_codec.cpp)
target_link_libraries(tollimo-pack-art PRIVATE PkgConfig::SDL nlohmann_json::nlohmann_json)
if(EMSCRIPTEN)
  # The browser build packs with the same source, compiled for Node.js and given the build machine's files. Not
  # through Emscripten's emulator: it passes a flag that Node.js 20 rejects, and this Node.js loads the runtime of
  # this Emscripten only without its own fetch.
  find_program(TOLLIMO_NODE node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  target_link_options(tollimo-pack-art PRIVATE ${TOLLIMO_WEB_EXCEPTIONS} -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
  set(pack_art ${TOLLIMO_NODE} --no-experimental-fetch $<TARGET_FILE:tollimo-pack-art>)
  # Its pages come in packs, and hold the sprites of one pack each.
  set(bake_options --by-pack)
  set(bake_depends tools/web/pack_groups.py)
else()
  set(pack_art tollimo-pack-art)
  target_link_libraries(tollimo-pack-art PRIVATE PNG::PNG)
endif()

file(GLOB_RECURSE sheets CONFIGURE_DEPENDS assets/art/*.svg)
add_custom_command(OUTPUT art/index.json
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/bake_art.py bake art ${bake_options}
  COMMAND ${pack_art} art
  DEPENDS ${sheets} tools/bake_art.py ${bake_depends} tollimo-pack-art
  COMMENT "Baking the art")
add_custom_target(assets ALL DEPENDS art/index.json)
