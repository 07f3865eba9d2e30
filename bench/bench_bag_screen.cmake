# The bag screen benchmark stocks the role with the tests' record writers and sets up the
# engine with the bench helper.
if(TARGET bench_bag_screen AND TARGET bench_support)
  target_link_libraries(bench_bag_screen PRIVATE bench_support)
endif()
