#pragma once

namespace tollimo {

/// The broker path of each analytics event, under the event's name. Publishing the path is the way to log the event.
/// The catalogue lies here, below analytics itself, because the profile and the catalogues use the same paths.
struct EventSubscribeMessages {
#define EVENT(Name, path, order) static constexpr char Name[] = path;
#include "framework/messaging/analytics_events.inc"
};

}  // namespace tollimo
