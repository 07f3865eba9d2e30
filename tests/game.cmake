# Tests of the game library (shell, connection, dispatch, resource manager, screens).
if(TARGET game)
  core_add_test_program(game_tests DIRS qor net/socket ui platform gameunit scene LIBS game)
endif()
