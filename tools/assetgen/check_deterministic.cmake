# Runs the generator twice into fresh folders and compares every file:
# the same manifests must give the same bytes.
#   cmake -DASSETGEN=<program> -DMANIFESTS=<folder> -DDATA=<tables> -DAPP=<app folder with the font>
#         -DWORK=<folder> -P check_deterministic.cmake
file(REMOVE_RECURSE ${WORK})
foreach(run a b)
  execute_process(COMMAND ${ASSETGEN} --manifests ${MANIFESTS} --out ${WORK}/${run}
                          --data ${DATA} --app ${APP} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "assetgen failed (${rc})")
  endif()
endforeach()
file(GLOB_RECURSE files RELATIVE ${WORK}/a ${WORK}/a/*)
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "assetgen wrote nothing")
endif()
foreach(f IN LISTS files)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/a/${f} ${WORK}/b/${f} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "two runs wrote different bytes: ${f}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "${count} files, identical on both runs")
