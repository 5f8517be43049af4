#pragma once

#include "platform/user_notifications/notification_types.hpp"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace user_notifications {

// The notifications a desktop notification server shows for this process,
// found by the server's own id. A server is known by its unique bus name:
// ids are only unique per server, and a server that restarts counts from
// the start again.
//
// The table is bounded: some servers never say that a notification has
// expired, so beyond `capacity` entries the oldest is forgotten. Lookups by
// id and by request identifier are hashed: they cost the same however many
// are shown.
class ShownNotifications {
 public:
  struct Key {
    std::string server;  // the unique bus name of the server that showed it
    std::uint32_t id = 0;
    auto operator<=>(const Key&) const = default;
  };

  explicit ShownNotifications(std::size_t capacity);

  // Records `request` as shown under `key`. An entry with the same key, or
  // for the same request identifier on the same server, is replaced.
  void insert(Key key, NotificationRequest request);

  // The request shown under `key`; null when none is.
  const NotificationRequest* find(const Key& key) const;

  // The id under which `server` shows the request `identifier`.
  std::optional<std::uint32_t> idOf(const std::string& server, const std::string& identifier) const;

  void erase(const Key& key);

  // Forgets what every server but `server` shows.
  void keepOnly(const std::string& server);

  void clear();
  std::size_t size() const { return order_.size(); }
  std::size_t capacity() const { return capacity_; }

 private:
  struct Entry {
    Key key;
    NotificationRequest request;
  };
  using Order = std::list<Entry>;                          // oldest first
  using Identifier = std::pair<std::string, std::string>;  // server, request identifier

  struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept;
  };
  struct IdentifierHash {
    std::size_t operator()(const Identifier& identifier) const noexcept;
  };

  void erase(Order::iterator entry);

  std::size_t capacity_;
  Order order_;
  std::unordered_map<Key, Order::iterator, KeyHash> byKey_;
  std::unordered_map<Identifier, Order::iterator, IdentifierHash> byIdentifier_;
};

}  // namespace user_notifications
