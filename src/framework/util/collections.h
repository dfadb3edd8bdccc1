#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <vector>

/// Small operations on sequences. Each visits elements in order and leaves its input unchanged, unless it says
/// otherwise. A predicate or selector may be a pointer to a member, as in `Select(songs, &Song::Name)`.
namespace tollimo::Util {

template <class Sequence>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Sequence&>()))>;

template <class Sequence, class Selector>
using SelectedOf = std::remove_cvref_t<std::invoke_result_t<Selector&, const ElementOf<Sequence>&>>;

/// The first match, or the element type's default.
template <class Sequence, class Predicate>
ElementOf<Sequence> FirstOrDefault(const Sequence& source, Predicate matches) {
  for (const auto& element : source) {
    if (std::invoke(matches, element)) return element;
  }
  return {};
}

template <class Sequence, class Predicate>
std::vector<ElementOf<Sequence>> FilterList(const Sequence& source, Predicate matches) {
  std::vector<ElementOf<Sequence>> result;
  for (const auto& element : source) {
    if (std::invoke(matches, element)) result.push_back(element);
  }
  return result;
}

template <class Sequence, class Predicate>
int Count(const Sequence& source, Predicate matches) {
  return static_cast<int>(FilterList(source, matches).size());
}

/// The place of the first match, or -1.
template <class Sequence, class Predicate>
int IndexOf(const Sequence& source, Predicate matches) {
  int index = 0;
  for (const auto& element : source) {
    if (std::invoke(matches, element)) return index;
    ++index;
  }
  return -1;
}

template <class Sequence, class Predicate>
bool Any(const Sequence& source, Predicate matches) {
  return Util::IndexOf(source, matches) >= 0;
}

template <class Sequence, class Predicate>
bool All(const Sequence& source, Predicate matches) {
  return !Util::Any(source, std::not_fn(matches));
}

template <class Sequence, class Value>
bool Contains(const Sequence& source, const Value& value) {
  return std::find(std::begin(source), std::end(source), value) != std::end(source);
}

template <class Sequence, class Selector>
std::vector<SelectedOf<Sequence, Selector>> Select(const Sequence& source, Selector selector) {
  std::vector<SelectedOf<Sequence, Selector>> result;
  for (const auto& element : source) result.push_back(std::invoke(selector, element));
  return result;
}

template <class Sequence, class Selector>
auto SelectMany(const Sequence& source, Selector selector) {
  std::vector<ElementOf<SelectedOf<Sequence, Selector>>> result;
  for (const auto& part : Util::Select(source, selector)) result.insert(result.end(), part.begin(), part.end());
  return result;
}

template <class Sequence, class Action>
void ForEach(const Sequence& source, Action action) {
  for (const auto& element : source) std::invoke(action, element);
}

/// Each element once, at its first place.
template <class T>
std::vector<T> UniqueList(const std::vector<T>& list) {
  std::vector<T> result;
  for (const T& element : list) {
    if (!Util::Contains(result, element)) result.push_back(element);
  }
  return result;
}

template <class T>
void AddElementToArray(std::vector<T>& array, std::type_identity_t<T> newItem) {
  array.push_back(std::move(newItem));
}

/// The numbers below `count` in an order drawn from the clock's millisecond.
std::vector<std::size_t> ShuffledOrder(std::size_t count);

/// A shuffled copy. Two shuffles within one millisecond give the same order.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& list) {
  return Util::Select(ShuffledOrder(list.size()), [&list](std::size_t index) -> T { return list[index]; });
}

/// -1, 0 or 1. Not-a-number comes before every number.
template <class Key>
int CompareKeys(const Key& a, const Key& b) {
  if constexpr (std::is_floating_point_v<Key>) {
    if (a != a || b != b) return (a == a) - (b == b);
  }
  return (b < a) - (a < b);
}

/// The earliest element with the largest key. Throws std::invalid_argument for an empty sequence.
template <class Sequence, class Selector>
ElementOf<Sequence> MaxBy(const Sequence& source, Selector selector) {
  const auto keys = Util::Select(source, selector);
  if (keys.empty()) throw std::invalid_argument("Sequence contains no elements");
  const auto largest =
      std::max_element(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return CompareKeys(a, b) < 0; });
  return *std::next(std::begin(source), largest - keys.begin());
}

/// Comparisons are three-way: hand them to `Util::Sort`, never to std::sort.
template <class Selector>
auto GetComparisonAscending(Selector key) {
  return [key](const auto& a, const auto& b) { return CompareKeys(std::invoke(key, a), std::invoke(key, b)); };
}

template <class Selector>
auto GetComparisonDescending(Selector key) {
  return [key](const auto& a, const auto& b) { return CompareKeys(std::invoke(key, b), std::invoke(key, a)); };
}

/// Sorts in place with a three-way comparison; equal elements keep their order.
template <class T, class Comparison>
void Sort(std::vector<T>& list, Comparison compare) {
  std::stable_sort(list.begin(), list.end(), [&compare](const T& a, const T& b) { return compare(a, b) < 0; });
}

/// Sorts the list in place. For an even count, the mean of the middle two, truncated. Throws for an empty list.
int Median(std::vector<int>& list);

}  // namespace tollimo::Util
