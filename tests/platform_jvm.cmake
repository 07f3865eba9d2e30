# A real JVM loads the game's shared library and calls its channel natives
# through the Java classes in tests/platform/java.
if(NOT TARGET tovra_core)
  return()
endif()
# The JVM test is its own program: keep it out of game_tests.
if(TARGET game_tests)
  get_target_property(platform_jvm_game_sources game_tests SOURCES)
  list(FILTER platform_jvm_game_sources EXCLUDE REGEX "/tests/platform/jvm/")
  set_property(TARGET game_tests PROPERTY SOURCES ${platform_jvm_game_sources})
endif()

set(platform_jvm_jdk_hints $ENV{JAVA_HOME} /usr/lib/jvm/java-17-openjdk-amd64 /usr/lib/jvm/default-java)
find_library(PLATFORM_JVM_LIBRARY jvm PATHS ${platform_jvm_jdk_hints} PATH_SUFFIXES lib/server NO_DEFAULT_PATH)
find_package(Java COMPONENTS Development)
if(NOT PLATFORM_JVM_LIBRARY OR NOT Java_JAVAC_EXECUTABLE)
  message(WARNING "JDK not found: the channel natives JVM test is not built")
  return()
endif()
get_filename_component(platform_jvm_dir ${PLATFORM_JVM_LIBRARY} DIRECTORY)

set(platform_jvm_classes ${CMAKE_CURRENT_BINARY_DIR}/platform_jvm_classes)
set(platform_jvm_java
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/java/com/tovra/wrapper.java
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/java/com/tovra/tovraAndroid.java)
add_custom_command(
  OUTPUT ${platform_jvm_classes}/com/tovra/wrapper.class
  COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -d ${platform_jvm_classes} ${platform_jvm_java}
  DEPENDS ${platform_jvm_java}
  COMMENT "Compiling the channel natives test's Java classes")
add_custom_target(platform_jvm_test_classes DEPENDS ${platform_jvm_classes}/com/tovra/wrapper.class)

# The program links the shared library itself, so that it sees the same
# engine and channel singletons the natives act on.
add_executable(platform_jvm_test ${CMAKE_CURRENT_SOURCE_DIR}/platform/jvm/ChannelNativesJvmTest.cpp)
target_link_libraries(platform_jvm_test PRIVATE tovra_core ${PLATFORM_JVM_LIBRARY} ${CMAKE_DL_LIBS} GTest::gtest
  GTest::gtest_main)
# Only the headers of the libraries inside it: their code comes from the shared library.
foreach(platform_jvm_lib game foundation engine)
  target_include_directories(platform_jvm_test PRIVATE
    $<TARGET_PROPERTY:${platform_jvm_lib},INTERFACE_INCLUDE_DIRECTORIES>)
endforeach()
target_compile_definitions(platform_jvm_test PRIVATE
  TOVRA_JVM_CLASS_DIR="${platform_jvm_classes}"
  TOVRA_JVM_LIBRARY="$<TARGET_FILE:tovra_core>")
set_target_properties(platform_jvm_test PROPERTIES BUILD_RPATH "${platform_jvm_dir};$<TARGET_FILE_DIR:tovra_core>")
add_dependencies(platform_jvm_test platform_jvm_test_classes)

add_test(NAME platform_jvm COMMAND platform_jvm_test)
# The JVM's own signal handling and memory tricks are not for the sanitizers.
set_tests_properties(platform_jvm PROPERTIES TIMEOUT 120
  ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1")
