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
  COMMAND sh -c "rm -rf '${host_run_dir}' && mkdir -p '${host_run_dir}' && '$<TARGET_FILE:tovra_host>' --frames 20 --writable '${host_run_dir}/data' --png '${host_run_dir}/frame.png' && test -s '${host_run_dir}/frame.png'")
set_tests_properties(host_run_png PROPERTIES TIMEOUT 120)

# A run without a frame limit ends cleanly on SIGINT and still saves its frame.
set(host_signal_dir ${CMAKE_CURRENT_BINARY_DIR}/host_signal)
add_test(NAME host_run_stops_on_signal
  COMMAND sh -c "rm -rf '${host_signal_dir}' && mkdir -p '${host_signal_dir}' && timeout --preserve-status -s INT 3 '$<TARGET_FILE:tovra_host>' --frames 0 --writable '${host_signal_dir}/data' --png '${host_signal_dir}/frame.png' && test -s '${host_signal_dir}/frame.png'")
set_tests_properties(host_run_stops_on_signal PROPERTIES TIMEOUT 60)

# With --png-every the run also saves every N-th frame beside the last one.
set(host_every_dir ${CMAKE_CURRENT_BINARY_DIR}/host_every)
add_test(NAME host_run_png_every
  COMMAND sh -c "rm -rf '${host_every_dir}' && mkdir -p '${host_every_dir}' && '$<TARGET_FILE:tovra_host>' --frames 5 --png-every 2 --writable '${host_every_dir}/data' --png '${host_every_dir}/f.png' && test -s '${host_every_dir}/f-000002.png' && test -s '${host_every_dir}/f-000004.png' && test ! -e '${host_every_dir}/f-000005.png' && test -s '${host_every_dir}/f.png'")
set_tests_properties(host_run_png_every PROPERTIES TIMEOUT 60)

# What a fast run waits for, against the loopback game server.
if(TARGET game_test_server AND TARGET http_test_server)
  add_executable(host_fast_tests ${CMAKE_CURRENT_SOURCE_DIR}/host/HostFastRunTest.cpp)
  target_link_libraries(host_fast_tests PRIVATE tovra_host_lib game_test_server http_test_server GTest::gtest GTest::gtest_main)
  target_include_directories(host_fast_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  gtest_discover_tests(host_fast_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endif()

# A signal ends the wait for the next frame at once: at one frame every 50 s, a SIGINT sent once
# the first frame has run (its log line is in the file) stops the run long before the next frame.
set(host_slow_dir ${CMAKE_CURRENT_BINARY_DIR}/host_slow)
add_test(NAME host_signal_ends_a_long_frame_wait
  COMMAND sh -c "rm -rf '${host_slow_dir}' && { '$<TARGET_FILE:tovra_host>' --fps 0.02 --frames 0 --writable '${host_slow_dir}/data' & pid=$!; i=0; while [ ! -s '${host_slow_dir}/data/logs/tovra.log' ] && [ $i -lt 300 ] && kill -0 $pid 2>/dev/null; do sleep 0.05; i=$((i+1)); done; kill -INT $pid; wait $pid; }")
set_tests_properties(host_signal_ends_a_long_frame_wait PROPERTIES TIMEOUT 20)

# --png writes through a symbolic link (the link stays) and refuses a pipe before the run (exit 2):
# what the path names is never replaced.
set(host_png_dir ${CMAKE_CURRENT_BINARY_DIR}/host_png_targets)
add_test(NAME host_png_keeps_links_and_pipes
  COMMAND sh -c "rm -rf '${host_png_dir}' && mkdir -p '${host_png_dir}' && ln -s shot.png '${host_png_dir}/link.png' && mkfifo '${host_png_dir}/pipe' && '$<TARGET_FILE:tovra_host>' --frames 2 --writable '${host_png_dir}/data' --png '${host_png_dir}/link.png' && test -L '${host_png_dir}/link.png' && test -s '${host_png_dir}/shot.png' && { '$<TARGET_FILE:tovra_host>' --frames 2 --writable '${host_png_dir}/data' --png '${host_png_dir}/pipe' 2> '${host_png_dir}/err.txt'; test $? -eq 2; } && grep -q -- '--png is not a regular file' '${host_png_dir}/err.txt' && test -p '${host_png_dir}/pipe'")
set_tests_properties(host_png_keeps_links_and_pipes PROPERTIES TIMEOUT 60)

# The log file: complete after SIGTERM and after a failed script step, every line in it numbered,
# the console quiet unless --verbose (tests/host/log_file_test.sh).
add_test(NAME host_log_file
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/host/log_file_test.sh $<TARGET_FILE:tovra_host> ${CMAKE_CURRENT_BINARY_DIR}/host_log)
set_tests_properties(host_log_file PROPERTIES TIMEOUT 120)

# Every path a run writes to is made or refused (exit status 2) before the first frame
# (tests/host/paths_test.sh).
add_test(NAME host_paths_checked_first
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/host/paths_test.sh $<TARGET_FILE:tovra_host> ${CMAKE_CURRENT_BINARY_DIR}/host_paths)
set_tests_properties(host_paths_checked_first PROPERTIES TIMEOUT 120)

# Refused values end the run with exit status 2 and a message naming the option.
add_test(NAME host_refused_option_exits_2
  COMMAND sh -c "'$<TARGET_FILE:tovra_host>' --width 9000 2>&1; test $? -eq 2 && '$<TARGET_FILE:tovra_host>' --width 9000 2>&1 | grep -q -- --width")

# Scripted runs: the script's lines, and runs on the launched core.
add_executable(host_script_tests ${CMAKE_CURRENT_SOURCE_DIR}/host/HostScriptParseTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/host/HostScriptRunTest.cpp)
target_link_libraries(host_script_tests PRIVATE tovra_host_lib GTest::gtest GTest::gtest_main)
target_include_directories(host_script_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(host_script_tests PRIVATE PROJECT_SCRIPTS_DIR="${CMAKE_SOURCE_DIR}/scripts")
gtest_discover_tests(host_script_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# The layout check on a small scene over the launched core, and a run that fails on its findings.
add_executable(host_layout_tests ${CMAKE_CURRENT_SOURCE_DIR}/host/HostLayoutCheckTest.cpp)
target_link_libraries(host_layout_tests PRIVATE tovra_host_lib GTest::gtest GTest::gtest_main)
target_include_directories(host_layout_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(host_layout_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)

# The program's exit statuses: 2 and FILE:LINE for a line that is not a step, before any frame; a real-time
# run to the end of its script (0) with its picture.
set(host_script_dir ${CMAKE_CURRENT_BINARY_DIR}/host_script)
add_test(NAME host_script_malformed_exits_2
  COMMAND sh -c "rm -rf '${host_script_dir}' && mkdir -p '${host_script_dir}' && printf 'frames 2\\njump 3\\n' > '${host_script_dir}/bad.script' && '$<TARGET_FILE:tovra_host>' --writable '${host_script_dir}/data' --script '${host_script_dir}/bad.script' 2> '${host_script_dir}/err.txt'; test $? -eq 2 && grep -qF 'tovra_host: ${host_script_dir}/bad.script:2: unknown step \"jump\"' '${host_script_dir}/err.txt' && test ! -e '${host_script_dir}/data'")
set(host_realtime_dir ${CMAKE_CURRENT_BINARY_DIR}/host_script_realtime)
add_test(NAME host_script_real_time_run
  COMMAND sh -c "rm -rf '${host_realtime_dir}' && mkdir -p '${host_realtime_dir}' && printf 'screen CQSelectServerLayer 60\\nframes 3\\npng chooser\\n' > '${host_realtime_dir}/run.script' && '$<TARGET_FILE:tovra_host>' --fps 240 --writable '${host_realtime_dir}/data' --script '${host_realtime_dir}/run.script' > '${host_realtime_dir}/out.txt' && grep -qx 'pictures: ${host_realtime_dir}/data/shots' '${host_realtime_dir}/out.txt' && test -s '${host_realtime_dir}/data/shots/chooser.png'")
# A script's touches are design points: on a frame of 1920 x 1280 the chooser's first entry is where
# it is at 960 x 640, and touching it opens the first page.
set(host_large_dir ${CMAKE_CURRENT_BINARY_DIR}/host_script_large)
add_test(NAME host_script_touches_design_points
  COMMAND sh -c "rm -rf '${host_large_dir}' && mkdir -p '${host_large_dir}' && printf 'screen CQSelectServerLayer 60\\ntext 本机开发环境\\ntouch 350 261\\nscreen CQFPLayer 60\\npng first-page\\n' > '${host_large_dir}/run.script' && '$<TARGET_FILE:tovra_host>' --fast --width 1920 --height 1280 --writable '${host_large_dir}/data' --script '${host_large_dir}/run.script' && test -s '${host_large_dir}/data/shots/first-page.png'")
set_tests_properties(host_script_malformed_exits_2 host_script_real_time_run host_script_touches_design_points PROPERTIES TIMEOUT 60)

# The shipped script walks the road through the local world in a fast run (its steps check the
# screens and the texts on the way); the pictures stay in the build tree. The same run with the
# world misbehaving at three points ends in the screens the player then sees.
if(TARGET tovra_world)
  set(demo_dir ${CMAKE_CURRENT_BINARY_DIR}/demo)
  # The road: every picture the shipped script saves ("png NAME") is there after the run, and the
  # layout check of each finds nothing but the accepted list's findings.
  add_test(NAME host_demo_road
    COMMAND sh -c "'${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '$<TARGET_FILE:tovra_world>' '${CMAKE_SOURCE_DIR}/scripts/demo.script' '${demo_dir}/road' none --layout-accepted '${CMAKE_SOURCE_DIR}/scripts/layout.accepted' && for shot in $(awk '$1==\"png\"{print $2}' '${CMAKE_SOURCE_DIR}/scripts/demo.script'); do test -s '${demo_dir}/road/'$shot.png || exit 1; done")
  foreach(fault server-list link-drop battle-cut)
    add_test(NAME host_demo_fault_${fault}
      COMMAND sh -c "'${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '$<TARGET_FILE:tovra_world>' '${CMAKE_CURRENT_SOURCE_DIR}/fixtures/demo/fault-${fault}.script' '${demo_dir}/${fault}' ${fault} && test -s '${demo_dir}/${fault}/fault-${fault}.png'")
  endforeach()
  # From the town the seven-day event and the assistant open from their icons.
  add_test(NAME host_demo_activity_icons
    COMMAND sh -c "'${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '$<TARGET_FILE:tovra_world>' '${CMAKE_CURRENT_SOURCE_DIR}/fixtures/demo/activity-icons.script' '${demo_dir}/activity-icons' && test -s '${demo_dir}/activity-icons/activity-seven-days.png' && test -s '${demo_dir}/activity-icons/activity-assistant.png' && test -s '${demo_dir}/activity-icons/activity-notice.png' && test -s '${demo_dir}/activity-icons/activity-tasks.png'")
  add_test(NAME host_demo_award_panel
    COMMAND sh -c "'${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '$<TARGET_FILE:tovra_world>' '${CMAKE_CURRENT_SOURCE_DIR}/fixtures/demo/award-panel.script' '${demo_dir}/award-panel' && test -s '${demo_dir}/award-panel/award-online-claimed.png' && test -s '${demo_dir}/award-panel/award-signed-in.png'")
  add_test(NAME host_demo_mercenary_screen
    COMMAND sh -c "'${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '$<TARGET_FILE:tovra_world>' '${CMAKE_CURRENT_SOURCE_DIR}/fixtures/demo/mercenary-screen.script' '${demo_dir}/mercenary-screen' && test -s '${demo_dir}/mercenary-screen/mercenary-inherit.png' && test -s '${demo_dir}/mercenary-screen/mercenary-star.png'")
  # In the town the recruiter opens the recruit screen, where a mercenary is recruited.
  add_test(NAME host_demo_recruit
    COMMAND sh -c "'${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '$<TARGET_FILE:tovra_world>' '${CMAKE_CURRENT_SOURCE_DIR}/fixtures/demo/recruit.script' '${demo_dir}/recruit' && test -s '${demo_dir}/recruit/recruit-list.png' && test -s '${demo_dir}/recruit/recruit-unknown.png' && test -s '${demo_dir}/recruit/recruit-new-mercenary.png'")
  # In the town the player logs out on the channel's account page: the link closes (the world hears
  # the logout), the login screen stays, and the next login lands in the town, where a touch walks the role.
  add_test(NAME host_demo_account_logout
    COMMAND sh -c "'${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '$<TARGET_FILE:tovra_world>' '${CMAKE_CURRENT_SOURCE_DIR}/fixtures/demo/account-logout.script' '${demo_dir}/account-logout' && grep -q 'logged out' '${demo_dir}/account-logout/world.log' && test -s '${demo_dir}/account-logout/account-logged-out.png' && test -s '${demo_dir}/account-logout/account-new-login.png'")
  set_tests_properties(host_demo_road host_demo_fault_server-list host_demo_fault_link-drop host_demo_fault_battle-cut
    host_demo_activity_icons host_demo_award_panel host_demo_mercenary_screen host_demo_recruit
    host_demo_account_logout PROPERTIES TIMEOUT 300)
  # Two --fast runs of the shipped road save the same pictures, every one of them byte for byte,
  # after the same number of frames (ctest -L determinism runs it alone).
  add_test(NAME host_demo_runs_repeat
    COMMAND sh -c "for run in a b; do '${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '$<TARGET_FILE:tovra_world>' '${CMAKE_SOURCE_DIR}/scripts/demo.script' '${demo_dir}/repeat-'$run || exit 1; done && for shot in $(awk '$1==\"png\"{print $2}' '${CMAKE_SOURCE_DIR}/scripts/demo.script'); do cmp '${demo_dir}/repeat-a/'$shot.png '${demo_dir}/repeat-b/'$shot.png || exit 1; done && a=$(grep -o 'stopped after [0-9]* frames' '${demo_dir}/repeat-a/tovra.log') && b=$(grep -o 'stopped after [0-9]* frames' '${demo_dir}/repeat-b/tovra.log') && test -n \"$a\" && test \"$a\" = \"$b\"")
  set_tests_properties(host_demo_runs_repeat PROPERTIES TIMEOUT 600 LABELS determinism)
  # demo.sh replaces only the pictures its script saves and the world's log in the folder it is
  # given; the world's log is kept there.
  set(demo_keep_dir ${demo_dir}/keep)
  add_test(NAME host_demo_keeps_foreign_files
    COMMAND sh -c "rm -rf '${demo_keep_dir}' && mkdir -p '${demo_keep_dir}' && echo mine > '${demo_keep_dir}/notes.txt' && echo old > '${demo_keep_dir}/fault-server-list.png' && '${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '$<TARGET_FILE:tovra_world>' '${CMAKE_CURRENT_SOURCE_DIR}/fixtures/demo/fault-server-list.script' '${demo_keep_dir}' server-list && grep -qx mine '${demo_keep_dir}/notes.txt' && ! grep -q old '${demo_keep_dir}/fault-server-list.png' && grep -q TOVRA_WORLD_DNS '${demo_keep_dir}/world.log' && grep -q TOVRA_WORLD_RES '${demo_keep_dir}/world.log' && grep -q 'stopping on signal' '${demo_keep_dir}/world.log'")
  # A world that ends badly or reports a sanitizer error fails the run, though the host's run passed.
  set(demo_failing_dir ${demo_dir}/failing-world)
  add_test(NAME host_demo_fails_with_its_world
    COMMAND sh -c "rm -rf '${demo_failing_dir}' && mkdir -p '${demo_failing_dir}' && printf 'frames 2\\n' > '${demo_failing_dir}/run.script' && FAILING_WORLD_RESOURCES='${CMAKE_SOURCE_DIR}/Resources' '${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '${CMAKE_CURRENT_SOURCE_DIR}/fixtures/demo/failing-world.sh' '${demo_failing_dir}/run.script' '${demo_failing_dir}/shots' 2> '${demo_failing_dir}/err.txt'; test $? -eq 1 && grep -q 'the local world ended with status 1' '${demo_failing_dir}/err.txt' && grep -q 'sanitizer error' '${demo_failing_dir}/err.txt'")
  set_tests_properties(host_demo_keeps_foreign_files host_demo_fails_with_its_world PROPERTIES TIMEOUT 120)
  # The shipped tour opens every registered screen by name on the role in the town, saves its
  # picture and closes it (host_script_tests checks that it names every registered screen); the
  # layout check of every picture finds nothing but the accepted list's findings.
  add_test(NAME host_tour
    COMMAND sh -c "'${CMAKE_SOURCE_DIR}/scripts/demo.sh' '$<TARGET_FILE:tovra_host>' '$<TARGET_FILE:tovra_world>' '${CMAKE_SOURCE_DIR}/scripts/tour.script' '${demo_dir}/tour' none --layout-accepted '${CMAKE_SOURCE_DIR}/scripts/layout.accepted'")
  set_tests_properties(host_tour PROPERTIES TIMEOUT 600)
  # The shipped road against a lying world, two fixed seeds an entry so that the entries run side
  # by side: the host may fail its script, but never crashes, hangs, reports a sanitizer error
  # or takes seconds over a frame (the loading frames of a sanitizer build on a busy machine take
  # up to a few seconds, the bound is above them). A seed that found a fault joins its kind's list.
  set(mutate_seeds 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20)
  # mutate-http 13: the DNS document's game address as a number, the resource list cut: a map
  # tile with no file ended the game.
  set(mutate_http_seeds 1 2 3 4 5 6 7 8 9 10 13)
  set(mutate_tests)
  foreach(kind mutate mutate_http)
    set(seeds ${${kind}_seeds})
    list(LENGTH seeds count)
    set(http_option)
    if(kind STREQUAL "mutate_http")
      set(http_option --http)
    endif()
    foreach(first RANGE 0 ${count} 2)
      if(first EQUAL count)
        break()
      endif()
      list(SUBLIST seeds ${first} 2 pair)
      list(JOIN pair "_" name)
      add_test(NAME host_demo_${kind}_${name}
        COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/mutate.sh ${http_option} --frame-ms 5000 --time-limit 280
          --script ${CMAKE_SOURCE_DIR}/scripts/demo.script $<TARGET_FILE:tovra_host> $<TARGET_FILE:tovra_world>
          ${demo_dir}/${kind} ${pair})
      list(APPEND mutate_tests host_demo_${kind}_${name})
    endforeach()
  endforeach()
  # The screen tour against the seeds that found a fault on it. mutate 360: a ladder rank of the
  # lowest int overflowed the rank list's index.
  foreach(seed 360)
    add_test(NAME host_tour_mutate_${seed}
      COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/mutate.sh --frame-ms 5000 --time-limit 280
        --script ${CMAKE_SOURCE_DIR}/scripts/tour.script $<TARGET_FILE:tovra_host> $<TARGET_FILE:tovra_world>
        ${demo_dir}/mutate_tour ${seed})
    list(APPEND mutate_tests host_tour_mutate_${seed})
  endforeach()
  set_tests_properties(${mutate_tests} PROPERTIES TIMEOUT 600 LABELS mutate)
endif()
