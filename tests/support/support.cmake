# Fixture writers shared by the tests, the benchmarks and the fuzz corpora:
# every .cpp under tests/support/ builds into one library. Defined from the
# top level so that the benchmark programs can link it too.
file(GLOB_RECURSE TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
if(TEST_SUPPORT_SOURCES AND TARGET game)
  add_library(test_support STATIC ${TEST_SUPPORT_SOURCES})
  target_include_directories(test_support PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
  target_link_libraries(test_support PUBLIC game PNG::PNG ZLIB::ZLIB)
  core_game_charset(test_support)
endif()

# The program that writes the project's own animation resources with them.
if(TARGET test_support)
  add_executable(write_animation_sets ${CMAKE_SOURCE_DIR}/tools/sptani/WriteAnimationSets.cpp)
  target_link_libraries(write_animation_sets PRIVATE test_support)
  core_game_charset(write_animation_sets)
endif()
