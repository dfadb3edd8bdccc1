/*
 * Stores subscriptions in a tree with a node for each path fragment and passes messages down it.
 * Subscribing walks the parsed address and creates the nodes it lacks, and unsubscribing walks the
 * same way and may drop a node left empty. Each node keeps plain callbacks apart from those whose
 * address had a query. Publish calls a node's plain callbacks, then its matching children, then
 * its query callbacks. Subscriptions whose owner has gone are swept out during later calls, so a
 * list may hold dead entries for a while.
 */
#include "framework/messaging/message_broker_fragment.h"

#include "engine/resources/log.h"
#include "framework/util/collections.h"
#include "framework/util/text.h"

namespace tollimo {

using Util::EmptyPieces;

// The root's path is "/", so its child kitchen gets "//kitchen" and the child below that
// "//kitchen/milk_used". This is where the double slash at the start of message paths comes from.
MessageBrokerFragment::MessageBrokerFragment(const std::shared_ptr<MessageBrokerFragment>& parent,
                                             std::string uriFragment)
    : _parent(parent),
      _uriFragment(std::move(uriFragment)),
      _uriPath(parent ? parent->UriPath() + SEPARATOR + _uriFragment : _uriFragment) {}

MessageBrokerFragment::Address MessageBrokerFragment::ParseAddress(std::string_view message) {
  Address address{Util::Split(message, SEPARATOR, EmptyPieces::Drop)};
  std::string query;
  for (std::string& fragment : address.fragments) {
    // "//kitchen/milk_used?size=big" gives the fragments kitchen and milk_used and the filter pair
    // (size, big). The path is split at separators before the query is cut off, so a query value
    // cannot contain one.
    const std::size_t mark = fragment.find(QUERY_START);
    if (mark == fragment.npos) continue;
    query = fragment.substr(mark + 1);
    fragment.resize(mark);
    engine::Log::Debug("[QUERY] : " + query);
    engine::Log::Debug("[CF] : " + fragment);
  }
  // Depends on the query's text, not on the pairs found in it. "?abc" yields no pair, yet the
  // subscription still goes to the query list, with an empty filter.
  address.hasQuery = !query.empty();
  for (const std::string& piece : Util::Split(query, QUERY_APPEND, EmptyPieces::Drop)) {
    const auto parts = Util::Split(piece, QUERY_KEY_VALUE_SEPARATOR, EmptyPieces::Drop);
    if (parts.size() == 2) address.filter.emplace_back(parts[0], parts[1]);
  }
  return address;
}

void MessageBrokerFragment::ForgetEnded(Subscriptions& subscriptions) {
  std::erase_if(subscriptions, [](const auto& entry) { return entry->removed || !entry->callback.IsAlive(); });
}

void MessageBrokerFragment::Subscribe(std::string_view message, BrokerCallback callback) {
  SubscribeFragments(ParseAddress(message), std::move(callback));
}

void MessageBrokerFragment::SubscribeFragments(const Address& address, BrokerCallback callback) {
  auto node = shared_from_this();
  for (const std::string& fragment : address.fragments) {
    auto& child = node->_SUBSCRIBERS[fragment];
    if (!child) child = std::make_shared<MessageBrokerFragment>(node, fragment);
    node = child;
  }
  Subscriptions& list = node->ListFor(address);
  // Only once the list has doubled: twenty thousand rows that each subscribe would otherwise take seconds.
  std::size_t& kept = address.hasQuery ? node->_queriesKept : node->_callbacksKept;
  // With nothing kept yet, the first sweep comes at 16 entries. If all 16 are alive, the next
  // comes at 32; if 3 are left, it comes at 16 again.
  if (list.size() >= 2 * std::max<std::size_t>(kept, 8)) {
    ForgetEnded(list);
    kept = list.size();
  }
  list.push_back(std::make_shared<Subscription>(Subscription{std::move(callback), address.filter}));
}

void MessageBrokerFragment::UnSubscribe(std::string_view message, const BrokerCallback& callback) {
  UnSubscribeFragments(ParseAddress(message), callback);
}

void MessageBrokerFragment::UnSubscribeFragments(const Address& address, const BrokerCallback& callback) {
  auto node = shared_from_this();
  for (const std::string& fragment : address.fragments) {
    const auto child = node->_SUBSCRIBERS.find(fragment);
    // No such node means no such subscription, and the search must not create nodes as Subscribe
    // does.
    if (child == node->_SUBSCRIBERS.end()) return;
    node = child->second;
  }
  Subscriptions& list = node->ListFor(address);
  // A new owner may have the address of one that has gone, so only the living are candidates.
  const auto found = Util::FirstOrDefault(list, [&](const auto& entry) {
    return entry->callback.IsAlive() && entry->callback == callback && entry->filter == address.filter;
  });
  if (!found) return;
  // A Deliver in progress loops over its own copy of the list but shares the entries, so this flag
  // is what keeps it from calling the callback after removal.
  found->removed = true;
  ForgetEnded(list);

  // A node with children has to stay even without callbacks of its own, because removing it would
  // cut off every subscription below.
  const bool unused = node->_CALLBACKS.empty() && node->_QUERY_CALLBACK.empty() && node->_SUBSCRIBERS.empty();
  if (const auto parent = node->Parent(); parent && unused) parent->RemoveSubscriber(node->_uriFragment);
}

void MessageBrokerFragment::Deliver(Subscriptions& subscriptions, const std::string& message,
                                    const JsonObject& parameters) {
  ForgetEnded(subscriptions);
  const auto isMet = [&](const auto& pair) { return parameters[pair.first].AsString() == pair.second; };
  // Loops over a copy because a callback may subscribe or unsubscribe and so change the list. An
  // entry added to this list meanwhile does not get the current message.
  for (const auto& entry : Subscriptions(subscriptions)) {
    // Checked again for each entry, since an earlier callback in this loop may have removed it or
    // destroyed its owner.
    if (entry->removed || !entry->callback.IsAlive() || !Util::All(entry->filter, isMet)) continue;
    entry->callback(message, parameters);
  }
}

void MessageBrokerFragment::Publish(const std::string& message, const JsonObject& msgParameters) {
  // Subscribing ignores empty pieces, but here the whole text counts. "/kitchen/milk_used" reaches
  // the root's callbacks but not those under "//kitchen".
  if (!message.starts_with(_uriPath)) return;
  Deliver(_CALLBACKS, message, msgParameters);

  // Held here, because a callback may take nodes out of the tree.
  std::vector<std::shared_ptr<MessageBrokerFragment>> reached;
  for (const auto& [fragment, child] : _SUBSCRIBERS) {
    if (message.starts_with(child->_uriPath)) reached.push_back(child);
  }
  for (const auto& child : reached) child->Publish(message, msgParameters);

  // Runs after the children, so a query callback on this node hears the message later than a plain
  // one further down.
  if (msgParameters) Deliver(_QUERY_CALLBACK, message, msgParameters);
}

// Children print themselves in turn, so a call on the root shows the whole tree. The callback
// count leaves out dead entries, while the queries are listed as stored.
std::string MessageBrokerFragment::ToString() const {
  const auto children = Util::Select(_SUBSCRIBERS, [](const auto& child) { return child.second->ToString(); });
  const auto queries = Util::Select(_QUERY_CALLBACK, [](const auto& entry) {
    const auto pairs = Util::Select(
        entry->filter, [](const auto& pair) { return Util::Format("[{0}, {1}]", pair.first, pair.second); });
    return "[" + Util::Join(pairs, ",\n\t") + "]";
  });
  const int callbacks = Util::Count(_CALLBACKS, [](const auto& entry) { return entry->callback.IsAlive(); });
  const std::string base = Util::Format("[IMessageBroker: UriPath={0} Callbacks:{1} Subscribers:\n\t{2}]", _uriPath,
                                        callbacks, Util::Join(children, "\n\t"));
  return Util::Format("[MessageBrokerFragment: Base={0} Query:\n\t{1}]", base, Util::Join(queries, "\n\t"));
}

}  // namespace tollimo
