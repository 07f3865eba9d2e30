# The local world's tests run in the game's test program: its files read by the game's own
# readers, its refusals, and the game core walking the road against it.
if(TARGET game_tests AND TARGET local_world)
  file(GLOB WORLD_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/peer/world_test/*.cpp)
  target_sources(game_tests PRIVATE ${WORLD_TEST_SOURCES})
  target_link_libraries(game_tests PRIVATE local_world)
endif()

# The program: it writes world.env once it listens, its DNS address answers with the DNS
# document, and SIGTERM ends it with status 0 and the file gone.
if(TARGET tovra_world)
  set(world_run_dir ${CMAKE_CURRENT_BINARY_DIR}/world_run)
  add_test(NAME tovra_world_serves_until_a_signal
    COMMAND sh -c "rm -rf '${world_run_dir}' && ('$<TARGET_FILE:tovra_world>' --folder '${world_run_dir}' --fault link-drop > '${world_run_dir}.out' & echo $! > '${world_run_dir}.pid') && i=0 && while [ ! -s '${world_run_dir}/world.env' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done && . '${world_run_dir}/world.env' && test \"$TOVRA_WORLD_FAULT\" = link-drop && test -s \"$TOVRA_WORLD_RESOURCES/setting.plist\" && grep -q \"$TOVRA_WORLD_DNS\" \"$TOVRA_WORLD_RESOURCES/setting.plist\" && curl -s --noproxy 127.0.0.1 \"$TOVRA_WORLD_DNS\" | grep -q gameHttp && kill -TERM $(cat '${world_run_dir}.pid') && while kill -0 $(cat '${world_run_dir}.pid') 2>/dev/null; do sleep 0.05; done && test ! -e '${world_run_dir}/world.env'")
  set_tests_properties(tovra_world_serves_until_a_signal PROPERTIES TIMEOUT 60)
  add_test(NAME tovra_world_refuses_an_unknown_fault
    COMMAND sh -c "'$<TARGET_FILE:tovra_world>' --fault nonsense 2>&1; test $? -eq 2 && '$<TARGET_FILE:tovra_world>' --fault nonsense 2>&1 | grep -q 'unknown fault nonsense'")
  # A lying fault needs its seed; its rate is a percentage.
  add_test(NAME tovra_world_refuses_a_lying_fault_without_its_seed
    COMMAND sh -c "for fault in mutate mutate-http: mutate:1:101 mutate:x; do '$<TARGET_FILE:tovra_world>' --fault $fault > /dev/null 2>&1; test $? -eq 2 || exit 1; done")
endif()
