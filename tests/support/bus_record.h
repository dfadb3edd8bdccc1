#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "framework/messaging/message_bus.h"

/// Keeps the amounts of the bus's messages of one type, in the order they were sent.
class BusRecord final : public tollimo::MessageHandler {
 public:
  static const std::vector<int>& Of(tollimo::GameMessageType type) {
    auto& record = engine::Scene::World().AddChild("BusRecord").Add<BusRecord>();
    tollimo::MessageBus::Instance().AddSubscriber(
        std::make_shared<tollimo::MessageSubscriber>(tollimo::MessageSubscriber{{type}, record}));
    return record._amounts;
  }

  void HandleMessage(tollimo::GameMessage message) override { _amounts.push_back(message.IntValue); }

 private:
  std::vector<int> _amounts;
};
