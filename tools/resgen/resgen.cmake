# The generator of the pictures in Resources/ and of the plain pictures of the
# widget tests. It is not part of the normal build: `cmake --build <tree>
# --target resources` runs it and rewrites the files, which are committed.
add_executable(resgen EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/resgen.cpp)
target_link_libraries(resgen PRIVATE engine)
add_custom_target(resources
  COMMAND resgen ${CMAKE_SOURCE_DIR}/Resources ${CMAKE_SOURCE_DIR}/tests/fixtures
  DEPENDS resgen
  COMMENT "Writing the pictures of Resources/ and the test pictures"
  VERBATIM)
