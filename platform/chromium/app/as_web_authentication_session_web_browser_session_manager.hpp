#pragma once

#include "platform/appkit/message_log.hpp"

#include <memory>

class AppController;

// The system's manager of web-authentication sessions, as the browser's
// application delegate makes itself their handler. It records the message
// in the log it was given.
class ASWebAuthenticationSessionWebBrowserSessionManager {
 public:
  explicit ASWebAuthenticationSessionWebBrowserSessionManager(std::shared_ptr<appkit::MessageLog> log)
      : log_(std::move(log)) {}

  void setSessionHandler(AppController* handler) {
    log_->record("ASWebAuthenticationSessionWebBrowserSessionManager",
                 "setSessionHandler:", handler != nullptr ? "AppController" : "nil");
    session_handler_ = handler;
  }
  AppController* sessionHandler() const { return session_handler_; }

 private:
  std::shared_ptr<appkit::MessageLog> log_;
  AppController* session_handler_ = nullptr;
};
