# Compile options shared by every target of ours. Sanitizers go on per target so
# that build tools (the art generator) can stay uninstrumented in the test tree.
set(VARNHOLT_SANITIZE OFF)
if(VARNHOLT_KIND STREQUAL "test" OR VARNHOLT_KIND STREQUAL "fuzz")
  set(VARNHOLT_SANITIZE ON)
endif()
# The fuzz tree is optimised a little for speed and keeps its assertions.
if(VARNHOLT_KIND STREQUAL "fuzz")
  add_compile_options(-O1 -g)
endif()
set(VARNHOLT_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
# The sanitizer tree links some thirty programs, each holding the whole game
# with its instrumentation: linked at a fixed address (no start-up relocations
# of the sanitizers' tables) and with compressed debug sections they take
# about half the disk, with the same code and the same stack traces.
if(VARNHOLT_KIND STREQUAL "test")
  add_link_options(-no-pie -Wl,--compress-debug-sections=zlib)
endif()

function(varnholt_target_options target sanitize)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(VARNHOLT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(VARNHOLT_SANITIZE AND sanitize)
    target_compile_options(${target} PRIVATE ${VARNHOLT_SANITIZER_FLAGS})
    target_link_options(${target} PUBLIC ${VARNHOLT_SANITIZER_FLAGS})
  endif()
  target_compile_definitions(${target} PRIVATE
    VARNHOLT_VERSION_STR="${PROJECT_VERSION}"
    VARNHOLT_RELEASE=$<BOOL:${VARNHOLT_RELEASE}>
    VARNHOLT_APP_DIR="${VARNHOLT_APP_DIR}")
endfunction()

# The engine library from ENGINE_SOURCES. The build tools of the test tree link
# an uninstrumented copy, `engine_tool`, built only when something asks for it.
function(varnholt_add_engine name sanitize)
  add_library(${name} STATIC ${ENGINE_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC
    SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
    CURL::libcurl OpenSSL::Crypto ZLIB::ZLIB pugixml::static nlohmann_json::nlohmann_json Threads::Threads)
  varnholt_target_options(${name} ${sanitize})
endfunction()
