# A real JVM loads a test library built on the engine and calls its native;
# the native calls Java back through the engine's bridge.
set(engine_jdk_hints $ENV{JAVA_HOME} /usr/lib/jvm/java-17-openjdk-amd64 /usr/lib/jvm/default-java)
find_library(ENGINE_JVM_LIBRARY jvm PATHS ${engine_jdk_hints} PATH_SUFFIXES lib/server NO_DEFAULT_PATH)
find_package(Java COMPONENTS Development)
if(NOT ENGINE_JVM_LIBRARY OR NOT Java_JAVAC_EXECUTABLE)
  message(WARNING "JDK not found: the JVM test is not built")
  return()
endif()
get_filename_component(engine_jvm_dir ${ENGINE_JVM_LIBRARY} DIRECTORY)

set(engine_jni_classes ${CMAKE_CURRENT_BINARY_DIR}/jni_vm_classes)
set(engine_jni_java ${CMAKE_CURRENT_SOURCE_DIR}/jni_vm/java/enginetest/JniProbe.java)
add_custom_command(
  OUTPUT ${engine_jni_classes}/enginetest/JniProbe.class
  COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -d ${engine_jni_classes} ${engine_jni_java}
  DEPENDS ${engine_jni_java}
  COMMENT "Compiling the JVM test's Java class")
add_custom_target(engine_jni_test_classes DEPENDS ${engine_jni_classes}/enginetest/JniProbe.class)

add_library(engine_jni_test_lib SHARED ${CMAKE_CURRENT_SOURCE_DIR}/jni_vm/JniTestExports.cpp)
target_link_libraries(engine_jni_test_lib PRIVATE engine)

add_executable(engine_jni_vm_test ${CMAKE_CURRENT_SOURCE_DIR}/jni_vm/JniVmTest.cpp)
target_link_libraries(engine_jni_vm_test PRIVATE ${ENGINE_JVM_LIBRARY} GTest::gtest GTest::gtest_main)
target_include_directories(engine_jni_vm_test PRIVATE ${ENGINE_JNI_INCLUDE_DIR} ${ENGINE_JNI_INCLUDE_DIR}/linux)
target_compile_definitions(engine_jni_vm_test PRIVATE
  JNI_TEST_CLASS_DIR="${engine_jni_classes}"
  JNI_TEST_LIBRARY="$<TARGET_FILE:engine_jni_test_lib>")
set_target_properties(engine_jni_vm_test PROPERTIES BUILD_RPATH ${engine_jvm_dir})
add_dependencies(engine_jni_vm_test engine_jni_test_lib engine_jni_test_classes)

add_test(NAME engine_jni_vm COMMAND engine_jni_vm_test)
# The JVM's own signal handling and memory tricks are not for the sanitizers.
set_tests_properties(engine_jni_vm PROPERTIES TIMEOUT 120
  ENVIRONMENT "ASAN_OPTIONS=handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allow_user_segv_handler=1:detect_leaks=0:abort_on_error=1")
