# Generates one share of the outputs into a fresh folder and compares every file
# with the build's own generation in the application folder: the same manifests
# must give the same bytes. The shares of a generation run as separate tests,
# side by side, so that the whole generation is checked in the time of a share.
#   cmake -DASSETGEN=<program> -DMANIFESTS=<folder> -DDATA=<tables> -DAPP=<application folder>
#         -DSHARD=<k> -DSHARDS=<n> -DWORK=<folder> -P check_deterministic.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${ASSETGEN} --manifests ${MANIFESTS} --out ${WORK} --data ${DATA} --app ${APP}
                        --shard ${SHARD}/${SHARDS} --atlases ${APP} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "assetgen failed (${rc})")
endif()
file(GLOB_RECURSE files RELATIVE ${WORK} ${WORK}/*)
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "assetgen wrote nothing for share ${SHARD} of ${SHARDS}")
endif()
foreach(f IN LISTS files)
  if(NOT EXISTS ${APP}/${f})
    message(FATAL_ERROR "the build's generation has no ${f}")
  endif()
  file(SHA256 ${WORK}/${f} fresh)
  file(SHA256 ${APP}/${f} built)
  if(NOT fresh STREQUAL built)
    message(FATAL_ERROR "this run and the build's wrote different bytes: ${f}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "share ${SHARD} of ${SHARDS}: ${count} files, identical to the build's")
