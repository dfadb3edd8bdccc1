#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tollimo {

enum class GameMessageType {
  NONE,
  INCREASE_XP,
  PLAY,
  FEED,
  CLEAN,
  SLEEP,
  UPDATE_COINS,
  BUY,
  PURCHASE_POPUP_OPEN,
  LEVEL_UPGRADE_POPUP_OPEN,
  QUICKSLEEP,
};

/// What happened, for the need meters and the level. Which fields carry meaning depends on the type.
struct GameMessage {
  GameMessageType Type = GameMessageType::NONE;
  bool BoolValue = false;
  int IntValue = 0;
  float FloatValue = 0;
  engine::Vec3 Vector3Value{0};
  engine::Handle<engine::Object> SceneObjectValue;
  std::optional<std::string> GameElementId;
};

class MessageHandler : public engine::Component {
 public:
  virtual void HandleMessage(GameMessage message) = 0;
};

struct MessageSubscriber {
  std::vector<GameMessageType> MessageTypes;
  engine::Handle<MessageHandler> Handler;
};

/// The typed bus: it hands a copy of each message, at once, to every handler of its type, in the order they joined.
class MessageBus {
 public:
  using Subscriber = std::shared_ptr<MessageSubscriber>;

  static MessageBus& Instance();

  void AddSubscriber(const Subscriber& subscriber);
  void AddSubscriberToMessage(GameMessageType messageType, Subscriber subscriber);
  void RemoveSubscriber(const Subscriber& subscriber);
  void RemoveSubscriberToMessage(GameMessageType messageType, const Subscriber& subscriber);
  void SendMessage(GameMessage message);
  void SendMessageToSubscriber(const GameMessage& message, const MessageSubscriber& subscriber);

 private:
  std::map<GameMessageType, std::vector<Subscriber>> subscriberLists;
};

/// Keeps one handler on the bus, from this component's start to its destruction.
class MessageSubscriberController final : public engine::Component {
 public:
  std::vector<GameMessageType> MessageTypes;
  engine::Handle<MessageHandler> Handler;

  MessageSubscriberController(engine::Handle<MessageHandler> handler, std::vector<GameMessageType> messageTypes);
  /// Adds a controller to the handler's own object.
  static MessageSubscriberController& Attach(MessageHandler& handler, std::vector<GameMessageType> messageTypes);

 private:
  void OnStart() override;
  void OnDestroy() override;
  /// Before all others, which may send from their own start.
  int StartOrder() const override { return std::numeric_limits<int>::min(); }

  MessageBus::Subscriber m_subscriber;
};

}  // namespace tollimo
