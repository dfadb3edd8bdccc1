/*
 * Turns a number of seconds into the text of a countdown.
 */
#include "ui/counters/countdown.h"

#include "framework/util/text.h"

namespace tollimo {

std::string CountdownText(std::int64_t seconds) {
  if (seconds < 1) return "OO:OO:00";
  // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05".
  return Util::Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace tollimo
