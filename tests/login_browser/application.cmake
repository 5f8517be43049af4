# A program that registers the application object inside whatever bundle it
# is copied into.
add_executable(login_browser_registration_probe ${CMAKE_CURRENT_LIST_DIR}/registration_probe.cpp)
target_link_libraries(login_browser_registration_probe PRIVATE tovanu_login_application)

add_executable(login_browser_application_test
  ${CMAKE_CURRENT_LIST_DIR}/accessory_policy_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application_icon_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser_window_kinds_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lock_browser_window_frame_test.cpp)
target_link_libraries(login_browser_application_test PRIVATE tovanu_login_application GTest::gtest_main)
target_compile_definitions(login_browser_application_test PRIVATE
  REGISTRATION_PROBE="$<TARGET_FILE:login_browser_registration_probe>")
add_dependencies(login_browser_application_test login_browser_registration_probe)
gtest_discover_tests(login_browser_application_test NO_PRETTY_VALUES)
