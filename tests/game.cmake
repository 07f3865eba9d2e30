# Tests of the game library (shell, connection, dispatch, resource manager, screens).
if(TARGET game)
  core_add_test_program(game_tests DIRS qor net/socket ui platform gameunit scene LIBS game)
  if(TARGET test_support)
    target_link_libraries(game_tests PRIVATE test_support)
  endif()
endif()
