# Protocol library: message head, tagged value codec, factory and the message classes that
# tools/msggen/msggen.py generates from every table in messages/tables.
set(PROTOCOL_DIR ${CMAKE_CURRENT_LIST_DIR})
set(PROTOCOL_GEN_DIR ${CMAKE_BINARY_DIR}/generated/protocol)
set(PROTOCOL_MSGGEN ${CMAKE_SOURCE_DIR}/tools/msggen/msggen.py)

file(GLOB PROTOCOL_TABLES CONFIGURE_DEPENDS ${PROTOCOL_DIR}/messages/tables/*.tbl)
list(SORT PROTOCOL_TABLES)

set(PROTOCOL_GENERATED_SOURCES ${PROTOCOL_GEN_DIR}/ProtocolCatalogue.cpp)
set(PROTOCOL_GENERATED_HEADERS ${PROTOCOL_GEN_DIR}/ProtocolMessages.h)
foreach(table ${PROTOCOL_TABLES})
  get_filename_component(module ${table} NAME_WE)
  list(APPEND PROTOCOL_GENERATED_SOURCES ${PROTOCOL_GEN_DIR}/messages/${module}.cpp)
  list(APPEND PROTOCOL_GENERATED_HEADERS ${PROTOCOL_GEN_DIR}/messages/${module}.h)
endforeach()
# Setter and getter walks over every class, compiled into the protocol tests.
set(PROTOCOL_GENERATED_TEST_SOURCES ${PROTOCOL_GEN_DIR}/tests/MessageFieldAccess.cpp)
set_property(GLOBAL PROPERTY PROTOCOL_GENERATED_TEST_SOURCES ${PROTOCOL_GENERATED_TEST_SOURCES})

add_custom_command(
  OUTPUT ${PROTOCOL_GENERATED_SOURCES} ${PROTOCOL_GENERATED_HEADERS} ${PROTOCOL_GENERATED_TEST_SOURCES}
  COMMAND ${Python3_EXECUTABLE} ${PROTOCOL_MSGGEN} --out ${PROTOCOL_GEN_DIR} ${PROTOCOL_TABLES}
  DEPENDS ${PROTOCOL_MSGGEN} ${PROTOCOL_TABLES}
  COMMENT "Generating the message classes from ${PROTOCOL_DIR}/messages/tables"
  VERBATIM)
add_custom_target(protocol_codegen DEPENDS
  ${PROTOCOL_GENERATED_SOURCES} ${PROTOCOL_GENERATED_HEADERS} ${PROTOCOL_GENERATED_TEST_SOURCES})

file(GLOB PROTOCOL_SOURCES CONFIGURE_DEPENDS
  ${PROTOCOL_DIR}/*.cpp
  ${PROTOCOL_DIR}/messages/*.cpp)
add_library(protocol STATIC ${PROTOCOL_SOURCES} ${PROTOCOL_GENERATED_SOURCES} ${PROTOCOL_GENERATED_HEADERS})
add_dependencies(protocol protocol_codegen)
target_include_directories(protocol PUBLIC
  ${PROTOCOL_DIR}
  ${PROTOCOL_DIR}/messages
  ${PROTOCOL_GEN_DIR}
  ${PROTOCOL_GEN_DIR}/messages)
target_link_libraries(protocol PUBLIC foundation)
core_game_charset(protocol)
core_register_library(protocol)
