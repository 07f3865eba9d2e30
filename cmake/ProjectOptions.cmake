# Warnings, sanitizers and the text encoding of the game's literals.

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

add_compile_options(-Wall -Wextra)

# float-cast-overflow is named on its own: GCC's "undefined" leaves it out, and
# a float outside an int's range reaches a cast from files and messages.
if(CORE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined,float-cast-overflow)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
if(CORE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(CORE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# The game's user-visible literals are GBK bytes at run time. Only g++ can
# recode literals; other compilers keep them as written (used for fuzzing only).
function(core_game_charset target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=GBK)
  endif()
endfunction()

# Every project library registers itself so that tools (benchmarks, fuzzers)
# can link all of them.
set_property(GLOBAL PROPERTY CORE_LIBRARIES "")
function(core_register_library target)
  set_property(GLOBAL APPEND PROPERTY CORE_LIBRARIES ${target})
endfunction()
