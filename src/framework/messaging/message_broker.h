#pragma once

#include "framework/messaging/broker_callback.h"
#include "framework/messaging/messages.h"

namespace tollimo {

class MessageBrokerFragment;

/// Publish and subscribe on paths such as "//kitchen/milk_used". A publish calls, at once, every callback whose path
/// is a prefix of its own. A subscription that ends in "?key=value&..." hears only messages with those text
/// parameters. What a callback throws ends the publish and reaches the publisher.
class MessageBroker {
 public:
  /// The root of the tree of subscriptions.
  static MessageBrokerFragment& Instance();

  static void Subscribe(std::string_view messageUri, BrokerCallback callback);
  /// Lasts until the owner is destroyed, also while it is hidden.
  template <class T, class Handler>
  static void Subscribe(std::string_view messageUri, T* owner, Handler handler) {
    Subscribe(messageUri, BrokerCallback(owner, std::move(handler)));
  }

  /// Removes the first equal subscription, if there is one.
  static void UnSubscribe(std::string_view messageUri, const BrokerCallback& callback);
  template <class T, class Handler>
  static void UnSubscribe(std::string_view messageUri, T* owner, Handler handler) {
    UnSubscribe(messageUri, BrokerCallback(owner, std::move(handler)));
  }

  static void Publish(std::string_view messageUri, const JsonObject& msgParameters = {});
  static void Publish(std::string_view messageUri, std::string_view paramKey1, Json paramValue1);
};

}  // namespace tollimo
