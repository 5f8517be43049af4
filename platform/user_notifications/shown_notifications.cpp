/*
 * Keeps shown notifications in a list, oldest first, and reaches its entries through two hash maps
 * of list iterators, one by server and id, one by server and request identifier. Both maps must
 * hold each entry exactly as long as the list does, so single removals go through the private
 * erase. List iterators survive changes to other entries, which is what lets the maps store them.
 */
#include "platform/user_notifications/shown_notifications.hpp"

namespace user_notifications {
namespace {

std::size_t combined(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

}  // namespace

std::size_t ShownNotifications::KeyHash::operator()(const Key& key) const noexcept {
  return combined(std::hash<std::string>{}(key.server), key.id);
}

std::size_t ShownNotifications::IdentifierHash::operator()(const Identifier& identifier) const noexcept {
  return combined(std::hash<std::string>{}(identifier.first), std::hash<std::string>{}(identifier.second));
}

// A capacity of 0 becomes 1; otherwise insert would evict from an empty list.
ShownNotifications::ShownNotifications(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

void ShownNotifications::insert(Key key, NotificationRequest request) {
  // Replaced entries go before the size check, so they cost no other entry its place: with
  // capacity 2 and A, B shown, inserting A again leaves B, A.
  if (const auto same = byKey_.find(key); same != byKey_.end()) erase(same->second);
  if (const auto same = byIdentifier_.find({key.server, request.identifier}); same != byIdentifier_.end()) {
    erase(same->second);
  }
  while (order_.size() >= capacity_) erase(order_.begin());
  order_.push_back(Entry{key, std::move(request)});
  const auto entry = std::prev(order_.end());
  byKey_.emplace(entry->key, entry);
  byIdentifier_.emplace(std::pair{entry->key.server, entry->request.identifier}, entry);
}

const NotificationRequest* ShownNotifications::find(const Key& key) const {
  const auto it = byKey_.find(key);
  // Points into the list entry, so it is valid only until that entry is erased, replaced or
  // evicted.
  return it == byKey_.end() ? nullptr : &it->second->request;
}

std::optional<std::uint32_t> ShownNotifications::idOf(const std::string& server, const std::string& identifier) const {
  const auto it = byIdentifier_.find({server, identifier});
  if (it == byIdentifier_.end()) return std::nullopt;
  return it->second->key.id;
}

void ShownNotifications::erase(const Key& key) {
  if (const auto it = byKey_.find(key); it != byKey_.end()) erase(it->second);
}

void ShownNotifications::keepOnly(const std::string& server) {
  for (auto it = order_.begin(); it != order_.end();) {
    // Taken first, because erasing invalidates the iterator to the erased entry.
    const auto next = std::next(it);
    if (it->key.server != server) erase(it);
    it = next;
  }
}

void ShownNotifications::clear() {
  byKey_.clear();
  byIdentifier_.clear();
  order_.clear();
}

void ShownNotifications::erase(Order::iterator entry) {
  // The map keys are read from the entry itself, so the list node must go last.
  byKey_.erase(entry->key);
  byIdentifier_.erase({entry->key.server, entry->request.identifier});
  order_.erase(entry);
}

}  // namespace user_notifications
