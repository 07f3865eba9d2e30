# Platform settings of the game library and the shared library the Java
# shell loads.

# The build configuration (channel credentials, addresses, keys) is read at
# run time from the file named by TOVRA_BUILD_CONFIG; the example file of the
# source tree, with fake values, is the fallback.
if(TARGET game)
  target_compile_definitions(game PRIVATE
    TOVRA_BUILD_CONFIG_EXAMPLE="${CMAKE_SOURCE_DIR}/config/build-config.example.json")
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
    target_compile_definitions(game PRIVATE TOVRA_RELEASE_BUILD=1)
  endif()

  # The game as the shared library a JVM loads: built from every object of
  # the game library, so its JNI entry points are all kept and exported; the
  # lower libraries link as usual.
  add_library(tovra_core SHARED $<TARGET_OBJECTS:game>)
  get_target_property(tovra_core_deps game LINK_LIBRARIES)
  target_link_libraries(tovra_core PRIVATE ${tovra_core_deps})
  # A symbol left open would only show when the JVM loads the library.
  target_link_options(tovra_core PRIVATE -Wl,--no-undefined)
endif()
