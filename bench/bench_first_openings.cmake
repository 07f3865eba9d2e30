# The first openings benchmark starts the local world, sets up the engine, logs in to the
# world and enters the town with the bench helper.
if(TARGET bench_first_openings AND TARGET bench_support)
  target_link_libraries(bench_first_openings PRIVATE bench_support)
endif()
