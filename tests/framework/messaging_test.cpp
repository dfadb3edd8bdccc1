/*
 * Checks two ways of passing messages: a broker that matches paths and queries, and a bus that
 * sends typed messages to handlers in the scene. Callbacks append to a text, so one comparison
 * shows who was called and in which order. The broker tests reuse one listener and empty its text
 * after each publish, while the bus test needs a frame to run before its handlers take part.
 */
#include "engine/scene/scene.h"
#include "framework/messaging/message_broker.h"
#include "framework/messaging/message_broker_fragment.h"
#include "framework/messaging/message_bus.h"
#include "framework/util/callback_guard.h"
#include "support/engine_test.h"

namespace tollimo {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Listener : engine::Tracked {
  std::string heard;
  void A() { heard += "a"; }
  // Tells a publish without parameters from one that has them.
  void B(const JsonObject& parameters) { heard += parameters ? parameters["amt"].ToString() : "none"; }
};

class MessagingTest : public EngineTest {
 protected:
  void Listen(const std::string& path) {
    MessageBroker::Subscribe(path, &listener, [this, path] { listener.heard += path + " "; });
  }
  std::string Hear(const std::string& path, const JsonObject& parameters = {}) {
    MessageBroker::Publish(path, parameters);
    return std::exchange(listener.heard, {});
  }
  Listener listener;
};

TEST_F(MessagingTest, APublishGoesDownThePlainCallbacksAndUpTheQueries) {
  // Subscribing accepts missing and extra slashes, so k/milk_used and /k// stand for //k/milk_used
  // and //k.
  for (const char* path : {"//k?x=1", "k/milk_used?x=1", "//k/milk_used", "/k//", "/", "//other"}) Listen(path);
  // Plain callbacks run from the root down to the path, then those with a query from the path back
  // up.
  EXPECT_EQ(Hear("//k/milk_used", {{"x", "1"}}), "/ /k// //k/milk_used k/milk_used?x=1 //k?x=1 ");
  // A published path is matched by how its text begins, so //kitchen also reaches //k. By the same
  // rule /k reaches only the root, and a path without a slash reaches nobody.
  EXPECT_EQ(Hear("//kitchen"), "/ /k// ");
  EXPECT_EQ(Hear("/k"), "/ ");
  EXPECT_EQ(Hear("k/milk_used"), "");
}

TEST_F(MessagingTest, AQueryNeedsItsExactTexts) {
  // The doubled = counts as one, and the parts that are not a single name and value are dropped,
  // so only item and n have to match. The number 1 does not equal the text 1.
  Listen("//a?item==milk&n=1&junk&b=c=d");
  EXPECT_NE(Hear("//a", {{"n", "1"}, {"item", "milk"}}), "");
  EXPECT_EQ(Hear("//a", {{"n", "1"}, {"item", "Milk"}}), "");
  EXPECT_EQ(Hear("//a", {{"n", 1}, {"item", "milk"}}), "");

  Listen("//b?junk");
  // Nothing is left of this query, but it still needs a parameter object, if only an empty one.
  EXPECT_EQ(Hear("//b"), "");
  EXPECT_NE(Hear("//b", JsonObject::New()), "");
}

TEST_F(MessagingTest, UnsubscribingRemovesOneEqualSubscriptionAndThenItsNode) {
  for (const char* path : {"//a/b", "//a/b", "//a/b?amt=3"}) MessageBroker::Subscribe(path, &listener, &Listener::A);
  MessageBroker::Subscribe("//a/b", &listener, &Listener::B);
  // Both plain A callbacks run, then B with the amount, then the A behind the query.
  EXPECT_EQ(Hear("//a/b", {{"amt", "3"}}), "aa3a");

  MessageBroker::UnSubscribe("//a/b", &listener, &Listener::A);
  // Another query or an unknown path matches nothing and leaves the other subscriptions alone.
  MessageBroker::UnSubscribe("//a/b?amt=4", &listener, &Listener::A);
  MessageBroker::UnSubscribe("//nowhere/b", &listener, &Listener::A);
  EXPECT_EQ(Hear("//a/b", {{"amt", "3"}}), "a3a");
  EXPECT_THAT(MessageBroker::Instance().ToString(),
              HasSubstr("UriPath=//a/b Callbacks:2 Subscribers:\n\t] Query:\n\t[[amt, 3]]]"));

  // A goes from both places, so B alone answers. Removing B empties the node, which then
  // disappears while its parent stays.
  for (const char* path : {"//a/b", "//a/b?amt=3"}) MessageBroker::UnSubscribe(path, &listener, &Listener::A);
  EXPECT_EQ(Hear("//a/b"), "none");
  MessageBroker::UnSubscribe("//a/b", &listener, &Listener::B);
  EXPECT_THAT(MessageBroker::Instance().ToString(), AllOf(HasSubstr("=//a "), Not(HasSubstr("//a/b"))));
}

TEST_F(MessagingTest, CallbacksThatEndDuringAPublishAreSkipped) {
  auto doomed = std::make_unique<Listener>();
  const auto guarded =
      CallbackGuard::VerifyCallback(doomed.get(), [this](bool flag) { listener.heard += flag ? "y" : "n"; });
  guarded(false);
  // Runs first and ends two later callbacks: one by destroying its owner, on the same path, and
  // one by unsubscribing it further down.
  MessageBroker::Subscribe("//a", [&] {
    doomed.reset();
    MessageBroker::UnSubscribe("//a/b", &listener, &Listener::A);
  });
  MessageBroker::Subscribe("//a", doomed.get(), [this] { listener.heard += "doomed"; });
  MessageBroker::Subscribe("//a/b", &listener, &Listener::A);
  MessageBroker::Publish("//a/b");
  // The owner is gone, so the guarded callback does nothing; only the n from before the publish
  // remains.
  guarded(true);
  EXPECT_EQ(listener.heard, "n");
}

TEST_F(MessagingTest, AnErrorEndsThePublishAndReachesThePublisher) {
  MessageBroker::Subscribe("//a", [] { throw std::runtime_error("broken"); });
  Listen("//a");
  EXPECT_THROW(MessageBroker::Publish("//a"), std::runtime_error);
  // The second callback on the same path is no longer reached.
  EXPECT_EQ(listener.heard, "");
}

struct Handler : MessageHandler {
  std::function<void()> react;
  void HandleMessage(GameMessage) override { react(); }
};

TEST_F(MessagingTest, TheBusWalksItsLiveListFromStartToDestruction) {
  using enum GameMessageType;
  std::string heard;
  const auto add = [&](std::string name, std::vector<GameMessageType> types) -> Handler& {
    auto& handler = engine::Scene::World().AddChild(name).Add<Handler>();
    // The name is copied because the handler outlives this call; heard belongs to the test and is
    // shared.
    handler.react = [&heard, name] { heard += name; };
    MessageSubscriberController::Attach(handler, types);
    return handler;
  };
  const auto send = [&](GameMessageType type) {
    MessageBus::Instance().SendMessage({.Type = type});
    return std::exchange(heard, {});
  };
  Handler& a = add("a", {FEED, FEED, PLAY});
  Handler& b = add("b", {FEED});
  Handler& c = add("c", {SLEEP});
  // Attaching is not enough: handlers hear messages only after a frame has run.
  EXPECT_EQ(send(FEED), "");
  RunFrames();
  // Listing a type twice subscribes twice, so a is called twice.
  EXPECT_EQ(send(FEED), "aab");
  EXPECT_EQ(send(NONE), "");

  a.object().Destroy();
  b.react = [&] {
    // Adds a subscriber while the list is being walked. It is reached in the same send, and a is
    // already left out although no frame has run since it was destroyed.
    MessageBus::Instance().AddSubscriber(std::make_shared<MessageSubscriber>(MessageSubscriber{{FEED}, c}));
  };
  EXPECT_EQ(send(FEED), "c");
}

}  // namespace
}  // namespace tollimo
