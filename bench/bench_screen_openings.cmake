# The first openings benchmark enters the town with the bench helper.
if(TARGET bench_screen_openings AND TARGET bench_support)
  target_link_libraries(bench_screen_openings PRIVATE bench_support)
endif()
