# The content layer's navigations and throttles, and the browser layer's
# client of it.
add_library(platform_chromium_navigation STATIC
  ${CMAKE_CURRENT_LIST_DIR}/gurl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/net_errors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/trace_log.cpp
  ${CMAKE_CURRENT_LIST_DIR}/histogram_recorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_throttle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/platform_navigation_throttle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_throttle_registry_impl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/navigation_request.cpp
  ${CMAKE_CURRENT_LIST_DIR}/frame_tree_node.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_contents_impl.cpp
  ${CMAKE_CURRENT_LIST_DIR}/content_browser_client.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chrome_content_browser_client.cpp
)

# The browser process's start-up: command line, user-data folder, first-run
# state, initial preferences and the first window.
add_library(platform_chromium_startup STATIC
  ${CMAKE_CURRENT_LIST_DIR}/command_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chrome_paths.cpp
  ${CMAKE_CURRENT_LIST_DIR}/first_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/initial_preferences.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_browser_creator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chrome_browser_main_parts.cpp
)
target_link_libraries(platform_chromium_startup
  PUBLIC platform_chromium_navigation
  PRIVATE nlohmann_json::nlohmann_json)

target_link_libraries(platform_chromium INTERFACE platform_chromium_navigation platform_chromium_startup)
