# Broken manifests stop the generator with a message naming the fault instead
# of writing something half right.
#   cmake -DASSETGEN=<program> -DDATA=<tables> -DAPP=<app folder with the font> -DWORK=<folder> -P check_rejects.cmake
# Each case: name | manifest text | the message expected.
set(cases
  "no_kind|soundIOS/fx/a.wav click|must be \"kind <name>\""
  "unknown_manifest_kind|kind videos\nx.mp4 clip|no generator for kind \"videos\""
  "unknown_sound_kind|kind sounds\nsoundIOS/fx/a.wav banjo|unknown sound kind \"banjo\""
  "not_a_number|kind sounds\nsoundIOS/fx/a.wav click hz=loud|not a number: loud"
  "no_key|kind sounds\nsoundIOS/fx/a.wav click =3|expected key=value"
  "leaves_the_folder|kind sounds\n../a.wav click|must stay inside"
  "absolute_path|kind sounds\n/a.wav click|must stay inside"
  "music_without_chords|kind sounds\nsoundIOS/bgm/a.mp3 music|needs chords="
  "unknown_timbre|kind sounds\nsoundIOS/fx/a.wav sweep timbre=kazoo|unknown timbre: kazoo"
  "picture_outside_a_section|kind pictures\nbtn button w=10 h=10|must follow an \"atlas\" or \"folder\" line"
  "unknown_shape|kind pictures\nres/sheet/a.atf atlas\nx blob w=4 h=4|unknown picture shape \"blob\""
  "picture_without_size|kind pictures\nres/sheet/a.atf atlas\nx panel w=4|needs h="
  "atlas_not_atf|kind pictures\nres/sheet/a.png atlas|an atlas path ends in .atf"
  "atlas_leaves_the_folder|kind pictures\n../a.atf atlas|must stay inside"
  "file_leaves_the_folder|kind pictures\nres/icon folder\n../../x.png icon w=4 h=4|must stay inside"
  "plate_not_on_a_glyph|kind pictures\nres/sheet/a.atf atlas\nx panel w=4 h=4 plate=0|plate= is for glyphs"
  "name_twice|kind pictures\nres/sheet/a.atf atlas\nx panel w=4 h=4\nx panel w=4 h=4|\"x\" appears twice"
  "bad_colour|kind pictures\nres/sheet/a.atf atlas\nx panel w=4 h=4 color=red|not a colour: red"
  "unknown_table|kind pictures\nres/icon folder\n{id}.png icon w=4 h=4 each=nosuchtable|cannot read the table"
  "unknown_field|kind pictures\nres/icon folder\n{nosuchfield}.png icon w=4 h=4 each=hero|has no field \"nosuchfield\""
  "unknown_field_of_a_row_atlas|kind pictures\nres/sheet/c/{res}.atf atlas each=hero\n{nosuchfield}_ frames w=4 h=4|has no field \"nosuchfield\""
  "empty_row_filter|kind pictures\nres/sheet/c/{res}.atf atlas each=hero if=\nx panel w=4 h=4|an empty field name"
  "row_filter_without_values|kind pictures\nres/sheet/c/{res}.atf atlas each=hero if=classType:\nx panel w=4 h=4|no values after"
  "unknown_skeleton_kind|kind skeletons\nres/a/skeleton.xml dragon name=a|unknown skeleton kind \"dragon\""
  "unknown_weapon|kind skeletons\nres/a/skeleton.xml monster name=a weapon=axe|unknown weapon \"axe\""
  "unknown_effect_motion|kind skeletons\nres/a/skeleton.json effect name=a motion=fizz|unknown motion \"fizz\""
  "armature_without_name|kind skeletons\nres/a/skeleton.xml monster|needs name="
  "armature_twice|kind skeletons\nres/a/skeleton.xml monster name=a\nres/a/skeleton.xml monster name=a|made twice"
  "skeleton_not_xml_or_json|kind skeletons\nres/a/skeleton.txt monster name=a|ends in .xml or .json"
  "skeleton_leaves_the_folder|kind skeletons\n../skeleton.xml monster name=a|must stay inside"
  "skeleton_without_its_atlas|kind skeletons\nres/a/skeleton.xml monster name=a|cannot read the atlas res/a/texture.xml")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 text)
  list(GET parts 2 expected)
  file(REMOVE_RECURSE ${WORK}/${name})
  file(WRITE ${WORK}/${name}/manifest/m.txt "${text}\n")
  execute_process(COMMAND ${ASSETGEN} --manifests ${WORK}/${name}/manifest --out ${WORK}/${name}/out
                  --data ${DATA} --app ${APP}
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
