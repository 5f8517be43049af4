# The browser platform's macOS application layer and browser window frame:
# the application object, its delegate, keep-alives, the start-up
# enrollment watcher, browsers and their views, widgets and the window
# factory.
add_library(platform_chromium_application STATIC
  ${CMAKE_CURRENT_LIST_DIR}/app_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser_cr_application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser_frame_mac.cpp
  ${CMAKE_CURRENT_LIST_DIR}/browser_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cloud_management_register_watcher.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fullscreen_allowed_pref.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keep_alive.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_widget_mac_ns_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/widget_delegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_factory.cpp)
target_link_libraries(platform_chromium_application PUBLIC platform_appkit)
target_link_libraries(platform_chromium INTERFACE platform_chromium_application)
