# The login browser's navigation and start-up changes: the blocked chrome URL
# throttle at the head of every throttle list, and the first-run tab.
add_library(tovanu_login_navigation STATIC
  ${CMAKE_CURRENT_LIST_DIR}/tovanu_blocked_chrome_url_throttle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/blocked_chrome_url_head_check.cpp
  ${CMAKE_CURRENT_LIST_DIR}/first_run_tab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/login_framework_parts.cpp
)
target_link_libraries(tovanu_login_navigation PUBLIC platform_chromium)

target_link_libraries(tovanu_login_framework INTERFACE tovanu_login_navigation)
