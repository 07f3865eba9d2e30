# The writer of the art-like copies of Resources/ that the speed benches and host runs can take
# as their resources folder (the shipped pictures stay as they are). `cmake --build <tree>
# --target art_resources` writes <tree>/art-2.0 (about 2 bytes a pixel, as a server's packages
# ship) and <tree>/art-0.5.
add_executable(artset ${CMAKE_CURRENT_LIST_DIR}/artset.cpp)
target_link_libraries(artset PRIVATE PNG::PNG Threads::Threads)
add_custom_target(art_resources
  COMMAND artset ${CMAKE_SOURCE_DIR}/Resources ${CMAKE_BINARY_DIR}/art-2.0 --bytes-per-pixel 2
  COMMAND artset ${CMAKE_SOURCE_DIR}/Resources ${CMAKE_BINARY_DIR}/art-0.5 --bytes-per-pixel 0.5
  DEPENDS artset
  COMMENT "Writing the art-like copies of Resources/"
  VERBATIM)
