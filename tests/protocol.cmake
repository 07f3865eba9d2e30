# Tests of the protocol library, with the generated setter and getter walks over every
# message class of every table present.
core_add_test_program(protocol_tests DIRS net/protocol LIBS protocol)
get_property(PROTOCOL_GENERATED_TEST_SOURCES GLOBAL PROPERTY PROTOCOL_GENERATED_TEST_SOURCES)
if(TARGET protocol_tests AND PROTOCOL_GENERATED_TEST_SOURCES)
  target_sources(protocol_tests PRIVATE ${PROTOCOL_GENERATED_TEST_SOURCES})
  set_source_files_properties(${PROTOCOL_GENERATED_TEST_SOURCES} PROPERTIES GENERATED TRUE)
  add_dependencies(protocol_tests protocol_codegen)
  target_include_directories(protocol_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/net/protocol)
endif()

# The generator's own checks: tables it must refuse and the shape of what it writes.
add_test(NAME msggen_tables
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/net/protocol/msggen/test_msggen.py)
