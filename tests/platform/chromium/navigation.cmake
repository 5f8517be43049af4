# Helpers the navigation and start-up tests share: scripted throttles, a
# scripted network, a test browser client, trace reading, temporary folders.
add_library(chromium_test_support INTERFACE)
target_link_libraries(chromium_test_support INTERFACE platform_chromium)

add_executable(chromium_navigation_test
  ${CMAKE_CURRENT_LIST_DIR}/gurl_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_throttle_registry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_request_test.cpp
)
target_link_libraries(chromium_navigation_test PRIVATE chromium_test_support GTest::gtest_main)
gtest_discover_tests(chromium_navigation_test NO_PRETTY_VALUES)

add_executable(chromium_startup_test
  ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/first_run_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/initial_preferences_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_browser_creator_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chrome_browser_main_parts_test.cpp
)
target_link_libraries(chromium_startup_test PRIVATE chromium_test_support GTest::gtest_main)
gtest_discover_tests(chromium_startup_test NO_PRETTY_VALUES)
