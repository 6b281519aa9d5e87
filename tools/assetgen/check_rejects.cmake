# Broken manifests stop the generator with a message naming the fault instead
# of writing something half right.
#   cmake -DASSETGEN=<program> -DWORK=<folder> -P check_rejects.cmake
# Each case: name | manifest text | the message expected.
set(cases
  "no_kind|soundIOS/fx/a.wav click|must be \"kind <name>\""
  "unknown_manifest_kind|kind pictures\nx.png box|no generator for kind \"pictures\""
  "unknown_sound_kind|kind sounds\nsoundIOS/fx/a.wav banjo|unknown sound kind \"banjo\""
  "not_a_number|kind sounds\nsoundIOS/fx/a.wav click hz=loud|not a number: loud"
  "no_key|kind sounds\nsoundIOS/fx/a.wav click =3|expected key=value"
  "leaves_the_folder|kind sounds\n../a.wav click|must stay inside"
  "absolute_path|kind sounds\n/a.wav click|must stay inside"
  "music_without_chords|kind sounds\nsoundIOS/bgm/a.mp3 music|needs chords="
  "unknown_timbre|kind sounds\nsoundIOS/fx/a.wav sweep timbre=kazoo|unknown timbre: kazoo")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 text)
  list(GET parts 2 expected)
  file(REMOVE_RECURSE ${WORK}/${name})
  file(WRITE ${WORK}/${name}/manifest/m.txt "${text}\n")
  execute_process(COMMAND ${ASSETGEN} --manifests ${WORK}/${name}/manifest --out ${WORK}/${name}/out
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${name}: the generator accepted a broken manifest")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}: expected \"${expected}\", got: ${err}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
