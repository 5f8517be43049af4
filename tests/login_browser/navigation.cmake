# The blocked chrome URL throttle at the head of the throttle list.
add_executable(login_browser_navigation_test ${CMAKE_CURRENT_LIST_DIR}/blocked_chrome_url_test.cpp)
target_link_libraries(login_browser_navigation_test PRIVATE tovanu_login_framework chromium_test_support GTest::gtest_main)
gtest_discover_tests(login_browser_navigation_test NO_PRETTY_VALUES)

# The first-run tab, seen from fresh browser processes: the probe runs the
# login browser's start-up and prints what its first window shows.
add_executable(first_run_start_probe ${CMAKE_CURRENT_LIST_DIR}/first_run_start_probe.cpp)
target_link_libraries(first_run_start_probe PRIVATE tovanu_login_framework)

add_executable(login_browser_first_run_test
  ${CMAKE_CURRENT_LIST_DIR}/first_run_tab_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/child_process.cpp
)
target_link_libraries(login_browser_first_run_test PRIVATE tovanu_login_framework chromium_test_support GTest::gtest_main)
target_compile_definitions(login_browser_first_run_test PRIVATE FIRST_RUN_START_PROBE="$<TARGET_FILE:first_run_start_probe>")
add_dependencies(login_browser_first_run_test first_run_start_probe)
gtest_discover_tests(login_browser_first_run_test NO_PRETTY_VALUES)
