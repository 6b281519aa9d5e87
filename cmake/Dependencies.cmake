# Every dependency comes from Debian's packages; nothing is downloaded.
find_package(PkgConfig REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)
# The game links pugixml's static library: the design tables are walked node by
# node at every start, and calls into the static copy skip the shared library's
# indirections.
if(NOT TARGET pugixml::static)
  message(FATAL_ERROR "pugixml's static library was not found: run scripts/setup (Debian package libpugixml-dev).")
endif()
find_package(Threads REQUIRED)

# The CJK font every font name of the game maps to (a collection, face 0).
find_file(VARNHOLT_FONT_FILE wqy-microhei.ttc
  PATHS /usr/share/fonts/truetype/wqy /usr/share/fonts/wqy-microhei
  NO_DEFAULT_PATH)
if(NOT VARNHOLT_FONT_FILE)
  message(FATAL_ERROR "The CJK font wqy-microhei.ttc was not found: run scripts/setup "
                      "(Debian package fonts-wqy-microhei).")
endif()
