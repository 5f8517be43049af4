# Nanoseconds and allocations per blocked chrome URL head check.
add_executable(blocked_chrome_url_head_check_bench
  ${CMAKE_CURRENT_LIST_DIR}/blocked_chrome_url_head_check_bench.cpp
  ${CMAKE_CURRENT_LIST_DIR}/allocation_counter.cpp
)
target_link_libraries(blocked_chrome_url_head_check_bench PRIVATE tovanu_login_framework benchmark::benchmark)
