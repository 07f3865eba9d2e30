# The generator of the pictures and bitmap fonts in Resources/. It is not part
# of the normal build: `cmake --build <tree> --target resources` runs it and
# rewrites the files, which are committed.
add_executable(resgen EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/resgen.cpp)
target_link_libraries(resgen PRIVATE engine)
add_custom_target(resources
  COMMAND resgen ${CMAKE_SOURCE_DIR}/Resources
  DEPENDS resgen
  COMMENT "Writing the pictures and bitmap fonts of Resources/"
  VERBATIM)
