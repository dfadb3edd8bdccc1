# Puts assets/, the baked art/ and fonts/ beside the programs.

file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

find_file(LATIN_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_file(DEVANAGARI_FONT Lohit-Devanagari.ttf PATHS /usr/share/fonts/truetype/lohit-devanagari REQUIRED
  NO_CMAKE_FIND_ROOT_PATH)
file(COPY ${LATIN_FONT} ${DEVANAGARI_FONT} DESTINATION ${CMAKE_BINARY_DIR}/fonts FOLLOW_SYMLINK_CHAIN)

file(GLOB_RECURSE sheets CONFIGURE_DEPENDS assets/art/*.svg)
add_custom_command(OUTPUT art/index.json
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/bake_art.py bake art
  DEPENDS ${sheets} tools/bake_art.py
  COMMENT "Baking the art")
add_custom_target(assets ALL DEPENDS art/index.json)
