#pragma once

#include <cstdint>
#include <string>

namespace tollimo {

/// A wait as "25:00:00", with whole days counted among the hours. One that is over reads "OO:OO:00".
std::string CountdownText(std::int64_t seconds);

}  // namespace tollimo
