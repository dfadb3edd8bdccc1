/*
 * Draws the index order that Shuffle maps back to elements, and finds an integer median by sorting
 * the caller's list in place.
 */
#include "framework/util/collections.h"

#include <numeric>
#include <random>

#include "framework/util/date_time.h"

namespace tollimo::Util {

std::vector<std::size_t> ShuffledOrder(std::size_t count) {
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::mt19937 generator(DateTime::Now().Millisecond());
  for (std::size_t n = count; n > 1; --n) {
    std::swap(order[std::uniform_int_distribution<std::size_t>(0, n - 1)(generator)], order[n - 1]);
  }
  return order;
}

int Median(std::vector<int>& list) {
  if (list.empty()) throw std::out_of_range("An empty list has no median");
  std::sort(list.begin(), list.end());
  const std::size_t middle = list.size() / 2;
  if (list.size() % 2 == 1) return list[middle];
  // Widened to 64 bits because two large ints could overflow when added; -3 and 0 give -1.
  return static_cast<int>((std::int64_t{list[middle - 1]} + list[middle]) / 2);
}

}  // namespace tollimo::Util
