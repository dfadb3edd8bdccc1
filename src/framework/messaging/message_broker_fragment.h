#pragma once

#include <map>

#include "framework/messaging/broker_callback.h"

namespace tollimo {

/// One node of the broker's tree: a segment of a path, its subscriptions and the segments below it. A callback that is
/// subscribed while its node delivers waits for the next message; one that is removed meanwhile is skipped.
class MessageBrokerFragment : public std::enable_shared_from_this<MessageBrokerFragment> {
 public:
  static constexpr char SEPARATOR = '/';
  static constexpr char QUERY_START = '?';
  static constexpr char QUERY_APPEND = '&';
  static constexpr char QUERY_KEY_VALUE_SEPARATOR = '=';

  MessageBrokerFragment(const std::shared_ptr<MessageBrokerFragment>& parent, std::string uriFragment);

  /// Null for the root.
  std::shared_ptr<MessageBrokerFragment> Parent() const { return _parent.lock(); }
  const std::string& UriFragment() const { return _uriFragment; }
  /// "/" for the root, "//kitchen" for its child "kitchen".
  const std::string& UriPath() const { return _uriPath; }

  /// These two take a path from this node down.
  void Subscribe(std::string_view message, BrokerCallback callback);
  void UnSubscribe(std::string_view message, const BrokerCallback& callback);
  void Publish(const std::string& message, const JsonObject& msgParameters);
  void RemoveSubscriber(const std::string& fragment) { _SUBSCRIBERS.erase(fragment); }

  /// This node and all below it, for inspection.
  std::string ToString() const;

 private:
  using Filter = std::vector<std::pair<std::string, std::string>>;
  struct Subscription {
    BrokerCallback callback;
    Filter filter;
    bool removed = false;
  };
  using Subscriptions = std::vector<std::shared_ptr<Subscription>>;
  struct Address {
    std::vector<std::string> fragments;
    bool hasQuery = false;
    Filter filter;
  };

  static Address ParseAddress(std::string_view message);
  void SubscribeFragments(const Address& address, BrokerCallback callback);
  void UnSubscribeFragments(const Address& address, const BrokerCallback& callback);
  static void ForgetEnded(Subscriptions& subscriptions);
  static void Deliver(Subscriptions& subscriptions, const std::string& message, const JsonObject& parameters);
  Subscriptions& ListFor(const Address& address) { return address.hasQuery ? _QUERY_CALLBACK : _CALLBACKS; }

  std::weak_ptr<MessageBrokerFragment> _parent;
  std::string _uriFragment;
  std::string _uriPath;
  std::map<std::string, std::shared_ptr<MessageBrokerFragment>> _SUBSCRIBERS;
  Subscriptions _CALLBACKS;
  Subscriptions _QUERY_CALLBACK;
  /// How long each list was after the last sweep by a subscription.
  std::size_t _callbacksKept = 0, _queriesKept = 0;
};

}  // namespace tollimo
