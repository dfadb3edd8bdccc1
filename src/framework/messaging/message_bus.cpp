/*
 * Delivers typed messages straight to their handlers, on the caller's stack. One list of
 * subscribers per message type is shared by the whole program through `Instance`. A controller
 * component joins those lists when it starts and leaves them when it is destroyed; between the
 * two, `SendMessage` walks the list of the message's type.
 */
#include "framework/messaging/message_bus.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/object.h"

namespace tollimo {

MessageBus& MessageBus::Instance() {
  static MessageBus instance;
  return instance;
}

void MessageBus::AddSubscriber(const Subscriber& subscriber) {
  for (const GameMessageType type : subscriber->MessageTypes) AddSubscriberToMessage(type, subscriber);
}

void MessageBus::AddSubscriberToMessage(GameMessageType messageType, Subscriber subscriber) {
  subscriberLists[messageType].push_back(std::move(subscriber));
}

void MessageBus::RemoveSubscriber(const Subscriber& subscriber) {
  if (!subscriber) return;
  for (const GameMessageType type : subscriber->MessageTypes) RemoveSubscriberToMessage(type, subscriber);
}

void MessageBus::RemoveSubscriberToMessage(GameMessageType messageType, const Subscriber& subscriber) {
  auto& list = subscriberLists[messageType];
  // Erases one entry at a time: the types {FEED, FEED} join twice, and the loop in
  // `RemoveSubscriber` then comes here twice.
  if (const auto found = std::find(list.begin(), list.end(), subscriber); found != list.end()) list.erase(found);
}

void MessageBus::SendMessage(GameMessage message) {
  // By index over the live list: a handler may add and remove subscribers.
  const auto& list = subscriberLists[message.Type];
  // The size is read again each round, so a subscriber that joins this list meanwhile gets the
  // message too. The copied pointer keeps the subscriber alive if its handler takes it off the
  // bus.
  for (std::size_t i = 0; i < list.size(); ++i) SendMessageToSubscriber(message, *Subscriber(list[i]));
}

void MessageBus::SendMessageToSubscriber(const GameMessage& message, const MessageSubscriber& subscriber) {
  if (subscriber.Handler) subscriber.Handler->HandleMessage(message);
}

MessageSubscriberController::MessageSubscriberController(engine::Handle<MessageHandler> handler,
                                                         std::vector<GameMessageType> messageTypes)
    : MessageTypes(std::move(messageTypes)), Handler(std::move(handler)) {}

MessageSubscriberController& MessageSubscriberController::Attach(MessageHandler& handler,
                                                                 std::vector<GameMessageType> messageTypes) {
  return handler.object().Add<MessageSubscriberController>(handler, std::move(messageTypes));
}

void MessageSubscriberController::OnStart() {
  if (!Handler || MessageTypes.empty()) throw std::logic_error("A subscriber needs a handler and message types");
  // Holds a copy of the types, so a later change to the controller's public field does not alter
  // which lists `OnDestroy` leaves.
  m_subscriber = std::make_shared<MessageSubscriber>(MessageSubscriber{MessageTypes, Handler});
  MessageBus::Instance().AddSubscriber(m_subscriber);
}

// Null if `OnStart` never ran or refused its arguments; `RemoveSubscriber` then does nothing.
void MessageSubscriberController::OnDestroy() { MessageBus::Instance().RemoveSubscriber(m_subscriber); }

}  // namespace tollimo
