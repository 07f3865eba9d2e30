# The host program's tests: one launch of the core per process in host_tests,
# and a run of the program itself that saves its frame as a PNG.
if(NOT TARGET tovra_host_lib)
  return()
endif()
add_executable(host_tests ${CMAKE_CURRENT_SOURCE_DIR}/host/HostLaunchTest.cpp)
target_link_libraries(host_tests PRIVATE tovra_host_lib GTest::gtest GTest::gtest_main)
target_include_directories(host_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(host_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# A second launch, of a test build with the debug display and no tutorials.
add_executable(host_debug_tests ${CMAKE_CURRENT_SOURCE_DIR}/host/HostDebugLaunchTest.cpp)
target_link_libraries(host_debug_tests PRIVATE tovra_host_lib GTest::gtest GTest::gtest_main)
target_include_directories(host_debug_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(host_debug_tests PRIVATE PROJECT_RESOURCES_DIR="${CMAKE_SOURCE_DIR}/Resources")
gtest_discover_tests(host_debug_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

set(host_run_dir ${CMAKE_CURRENT_BINARY_DIR}/host_run)
add_test(NAME host_run_png
  COMMAND sh -c "rm -rf '${host_run_dir}' && '$<TARGET_FILE:tovra_host>' --frames 20 --writable '${host_run_dir}/data' --png '${host_run_dir}/frame.png' && test -s '${host_run_dir}/frame.png'")
set_tests_properties(host_run_png PROPERTIES TIMEOUT 120)

# A run without a frame limit ends cleanly on SIGINT and still saves its frame.
set(host_signal_dir ${CMAKE_CURRENT_BINARY_DIR}/host_signal)
add_test(NAME host_run_stops_on_signal
  COMMAND sh -c "rm -rf '${host_signal_dir}' && timeout --preserve-status -s INT 3 '$<TARGET_FILE:tovra_host>' --frames 0 --writable '${host_signal_dir}/data' --png '${host_signal_dir}/frame.png' && test -s '${host_signal_dir}/frame.png'")
set_tests_properties(host_run_stops_on_signal PROPERTIES TIMEOUT 60)

# With --png-every the run also saves every N-th frame beside the last one.
set(host_every_dir ${CMAKE_CURRENT_BINARY_DIR}/host_every)
add_test(NAME host_run_png_every
  COMMAND sh -c "rm -rf '${host_every_dir}' && '$<TARGET_FILE:tovra_host>' --frames 5 --png-every 2 --writable '${host_every_dir}/data' --png '${host_every_dir}/f.png' && test -s '${host_every_dir}/f-000002.png' && test -s '${host_every_dir}/f-000004.png' && test ! -e '${host_every_dir}/f-000005.png' && test -s '${host_every_dir}/f.png'")
set_tests_properties(host_run_png_every PROPERTIES TIMEOUT 60)

# Two --fast runs of the same launch (600 frames on the manual clock, back to back) save the same
# pictures: the frame halfway and the last one.
set(host_fast_dir ${CMAKE_CURRENT_BINARY_DIR}/host_fast)
add_test(NAME host_fast_runs_repeat
  COMMAND sh -c "rm -rf '${host_fast_dir}' && for run in 1 2; do rm -rf '${host_fast_dir}/data' && '$<TARGET_FILE:tovra_host>' --fast --frames 600 --png-every 300 --writable '${host_fast_dir}/data' --png '${host_fast_dir}/run'$run'.png' || exit 1; done && cmp '${host_fast_dir}/run1.png' '${host_fast_dir}/run2.png' && cmp '${host_fast_dir}/run1-000300.png' '${host_fast_dir}/run2-000300.png'")
set_tests_properties(host_fast_runs_repeat PROPERTIES TIMEOUT 60)

# What a fast run waits for, against the loopback game server.
if(TARGET game_test_server)
  add_executable(host_fast_tests ${CMAKE_CURRENT_SOURCE_DIR}/host/HostFastRunTest.cpp)
  target_link_libraries(host_fast_tests PRIVATE tovra_host_lib game_test_server GTest::gtest GTest::gtest_main)
  target_include_directories(host_fast_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(host_fast_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endif()

# A signal ends the wait for the next frame at once: at one frame every 50 s, a SIGINT after 1 s
# stops the run long before the next frame would come.
set(host_slow_dir ${CMAKE_CURRENT_BINARY_DIR}/host_slow)
add_test(NAME host_signal_ends_a_long_frame_wait
  COMMAND sh -c "rm -rf '${host_slow_dir}' && timeout --preserve-status -s INT 1 '$<TARGET_FILE:tovra_host>' --fps 0.02 --frames 0 --writable '${host_slow_dir}/data'")
set_tests_properties(host_signal_ends_a_long_frame_wait PROPERTIES TIMEOUT 20)

# Refused values end the run with exit status 2 and a message naming the option.
add_test(NAME host_refused_option_exits_2
  COMMAND sh -c "'$<TARGET_FILE:tovra_host>' --width 9000 2>&1; test $? -eq 2 && '$<TARGET_FILE:tovra_host>' --width 9000 2>&1 | grep -q -- --width")

# Scripted runs: the script's lines, and runs on the launched core.
add_executable(host_script_tests ${CMAKE_CURRENT_SOURCE_DIR}/host/HostScriptParseTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/HostScriptRunTest.cpp)
target_link_libraries(host_script_tests PRIVATE tovra_host_lib GTest::gtest GTest::gtest_main)
target_include_directories(host_script_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(host_script_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# The program's exit statuses: 2 and FILE:LINE for a line that is not a step, before any frame; a real-time
# run to the end of its script (0) with its picture.
set(host_script_dir ${CMAKE_CURRENT_BINARY_DIR}/host_script)
add_test(NAME host_script_malformed_exits_2
  COMMAND sh -c "rm -rf '${host_script_dir}' && mkdir -p '${host_script_dir}' && printf 'frames 2\\njump 3\\n' > '${host_script_dir}/bad.script' && '$<TARGET_FILE:tovra_host>' --writable '${host_script_dir}/data' --script '${host_script_dir}/bad.script' 2> '${host_script_dir}/err.txt'; test $? -eq 2 && grep -qF 'tovra_host: ${host_script_dir}/bad.script:2: unknown step \"jump\"' '${host_script_dir}/err.txt' && test ! -e '${host_script_dir}/data'")
set(host_realtime_dir ${CMAKE_CURRENT_BINARY_DIR}/host_script_realtime)
add_test(NAME host_script_real_time_run
  COMMAND sh -c "rm -rf '${host_realtime_dir}' && mkdir -p '${host_realtime_dir}' && printf 'screen CQSelectServerLayer 60\\nframes 3\\npng chooser\\n' > '${host_realtime_dir}/run.script' && '$<TARGET_FILE:tovra_host>' --fps 240 --writable '${host_realtime_dir}/data' --script '${host_realtime_dir}/run.script' > '${host_realtime_dir}/out.txt' && grep -qx 'pictures: ${host_realtime_dir}/data/shots' '${host_realtime_dir}/out.txt' && test -s '${host_realtime_dir}/data/shots/chooser.png'")
set_tests_properties(host_script_malformed_exits_2 host_script_real_time_run PROPERTIES TIMEOUT 60)

# The shipped script walks the road through the local world in a fast run (its steps check the
# screens and the texts on the way); the pictures stay in the build tree. The same run with the
# world misbehaving at three points ends in the screens the player then sees.
if(TARGET tovra_world)
  set(demo_dir ${CMAKE_CURRENT_BINARY_DIR}/demo)
  add_test(NAME host_demo_road
    COMMAND sh -c "'${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '$<TARGET_FILE:tovra_world>' '${CMAKE_SOURCE_DIR}/scripts/demo.script' '${demo_dir}/road' && for shot in 01-first-page 02-server-list 03-loading 04-town 05-npc-dialog 06-valley 07-battle 08-battle-won 09-back-in-the-valley 10-routine 11-temples 12-prayer 13-prayed 14-divination-rules 15-divination-table 16-divination-dealt 17-divination-star 18-divination-claimed 19-divination-cards; do test -s '${demo_dir}/road/'$shot.png || exit 1; done")
  foreach(fault server-list link-drop battle-cut)
    add_test(NAME host_demo_fault_${fault}
      COMMAND sh -c "'${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '$<TARGET_FILE:tovra_world>' '${CMAKE_CURRENT_SOURCE_DIR}/fixtures/demo/fault-${fault}.script' '${demo_dir}/${fault}' ${fault} && test -s '${demo_dir}/${fault}/fault-${fault}.png'")
  endforeach()
  set_tests_properties(host_demo_road host_demo_fault_server-list host_demo_fault_link-drop host_demo_fault_battle-cut PROPERTIES TIMEOUT 300)
endif()
