# The accessory application with its quit rule, and the locked browser
# window.
add_library(tovanu_login_application STATIC
  ${CMAKE_CURRENT_LIST_DIR}/app_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser_frame_mac.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ensure_accessory_activation_policy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lock_browser_window_frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/register_browser_cr_app.cpp)
target_link_libraries(tovanu_login_application PUBLIC
  platform_chromium platform_appkit platform_dispatch platform_foundation)
target_link_libraries(tovanu_login_framework INTERFACE tovanu_login_application)
