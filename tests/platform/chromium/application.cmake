add_executable(platform_chromium_application_test
  ${CMAKE_CURRENT_LIST_DIR}/app_controller_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser_frame_mac_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widget_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_factory_test.cpp)
target_link_libraries(platform_chromium_application_test PRIVATE platform_chromium_application GTest::gtest_main)
gtest_discover_tests(platform_chromium_application_test NO_PRETTY_VALUES)
