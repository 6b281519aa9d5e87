# The application folder of this tree: the authored res/ plus the font (and,
# once the art generator runs, the generated art). Tests find it through the
# VARNHOLT_APP_DIR definition, never by a relative guess.
set(VARNHOLT_APP_DIR ${CMAKE_BINARY_DIR}/app)
file(GLOB_RECURSE VARNHOLT_RES_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/*)
set(VARNHOLT_FONT_COPY ${VARNHOLT_APP_DIR}/res/fonts/wqy-microhei.ttc)
# The font first, on its own: the art generator sets its labels in it.
add_custom_command(
  OUTPUT ${VARNHOLT_FONT_COPY}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VARNHOLT_APP_DIR}/res/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${VARNHOLT_FONT_FILE} ${VARNHOLT_FONT_COPY}
  DEPENDS ${VARNHOLT_FONT_FILE}
  COMMENT "Copying the font into the application folder"
  VERBATIM)
add_custom_target(app_font DEPENDS ${VARNHOLT_FONT_COPY})
add_custom_command(
  OUTPUT ${VARNHOLT_APP_DIR}/.res.stamp
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/res ${VARNHOLT_APP_DIR}/res
  COMMAND ${CMAKE_COMMAND} -E touch ${VARNHOLT_APP_DIR}/.res.stamp
  DEPENDS ${VARNHOLT_RES_FILES}
  COMMENT "Assembling the application folder"
  VERBATIM)
add_custom_target(app_folder ALL DEPENDS ${VARNHOLT_APP_DIR}/.res.stamp)
add_dependencies(app_folder app_font)
