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
# Both trees also catch a double that does not fit the integer it is converted
# to (a reply number of 1e300 read as an int): float-cast-overflow is not part
# of "undefined" in either compiler.
set(VARNHOLT_SANITIZER_FLAGS -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                             -fno-omit-frame-pointer)
# The sanitizer tree links some thirty programs, each holding the whole game
# with its instrumentation: linked at a fixed address (no start-up relocations
# of the sanitizers' tables) and with compressed debug sections they take
# about half the disk, with the same code and the same stack traces.
if(VARNHOLT_KIND STREQUAL "test")
  add_link_options(-no-pie -Wl,--compress-debug-sections=zlib)
endif()

# Links are the memory peaks of a build: a sanitizer link of a test program holds
# the whole instrumented game (gigabytes with the default linker). Ninja runs
# them in a pool sized from the machine's memory, one link per 4 GiB, and the
# fastest linker installed does the work (mold, else lld, else the default).
cmake_host_system_information(RESULT VARNHOLT_MEMORY_MIB QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR VARNHOLT_LINK_JOBS "${VARNHOLT_MEMORY_MIB} / 4096")
if(VARNHOLT_LINK_JOBS LESS 1)
  set(VARNHOLT_LINK_JOBS 1)
endif()
set(VARNHOLT_LINK_JOBS ${VARNHOLT_LINK_JOBS} CACHE STRING "parallel links (default: one per 4 GiB of memory)")
set_property(GLOBAL APPEND PROPERTY JOB_POOLS varnholt_link=${VARNHOLT_LINK_JOBS})
set(CMAKE_JOB_POOL_LINK varnholt_link)
if(NOT DEFINED VARNHOLT_LINKER)
  set(VARNHOLT_LINKER "")
  include(CheckLinkerFlag)
  foreach(linker mold lld)
    check_linker_flag(CXX "-fuse-ld=${linker}" VARNHOLT_HAS_LD_${linker})
    if(VARNHOLT_HAS_LD_${linker})
      set(VARNHOLT_LINKER ${linker})
      break()
    endif()
  endforeach()
  set(VARNHOLT_LINKER "${VARNHOLT_LINKER}" CACHE STRING "linker for -fuse-ld (empty: the compiler's default)")
endif()
if(VARNHOLT_LINKER)
  add_link_options(-fuse-ld=${VARNHOLT_LINKER})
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
    VARNHOLT_RELEASE=$<BOOL:${VARNHOLT_RELEASE}>)
endfunction()

# The engine library from ENGINE_SOURCES. The build tools of the test tree link
# an uninstrumented copy, `engine_tool`, built only when something asks for it.
function(varnholt_add_engine name sanitize)
  add_library(${name} STATIC ${ENGINE_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC
    SDL2::SDL2 SDL2::SDL2test SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
    CURL::libcurl OpenSSL::Crypto ZLIB::ZLIB pugixml::static nlohmann_json::nlohmann_json Threads::Threads)
  varnholt_target_options(${name} ${sanitize})
endfunction()
