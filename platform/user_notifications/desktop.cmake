# The desktop notification service on the D-Bus session bus, through
# libnotify; it also gives the process's current center.
add_library(platform_user_notifications_desktop STATIC ${CMAKE_CURRENT_LIST_DIR}/desktop_notification_center.cpp)
target_link_libraries(platform_user_notifications_desktop
  PUBLIC platform_user_notifications
  PRIVATE PkgConfig::LIBNOTIFY PkgConfig::GIO Threads::Threads)
