# The ranking list benchmark writes its pages with the tests' record writers and sets up the
# engine with the bench helper.
if(TARGET bench_rank_list AND TARGET bench_support)
  target_link_libraries(bench_rank_list PRIVATE bench_support)
endif()
