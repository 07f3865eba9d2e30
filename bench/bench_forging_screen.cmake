# The forging screen benchmark dresses the role with the tests' record writers and sets up
# the engine with the bench helper.
if(TARGET bench_forging_screen AND TARGET bench_support)
  target_link_libraries(bench_forging_screen PRIVATE bench_support)
endif()
