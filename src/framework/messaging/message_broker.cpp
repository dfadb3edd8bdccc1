#include "framework/messaging/message_broker.h"

#include "framework/messaging/message_broker_fragment.h"

namespace tollimo {

MessageBrokerFragment& MessageBroker::Instance() {
  // Never destroyed, so that an object that lives as long as the process can still unsubscribe as it goes.
  static const auto* root = new std::shared_ptr(std::make_shared<MessageBrokerFragment>(nullptr, "/"));
  return **root;
}

void MessageBroker::Subscribe(std::string_view messageUri, BrokerCallback callback) {
  Instance().Subscribe(messageUri, std::move(callback));
}

void MessageBroker::UnSubscribe(std::string_view messageUri, const BrokerCallback& callback) {
  Instance().UnSubscribe(messageUri, callback);
}

void MessageBroker::Publish(std::string_view messageUri, const JsonObject& msgParameters) {
  Instance().Publish(std::string(messageUri), msgParameters);
}

void MessageBroker::Publish(std::string_view messageUri, std::string_view paramKey1, Json paramValue1) {
  Publish(messageUri, {{std::string(paramKey1), std::move(paramValue1)}});
}

}  // namespace tollimo
