/*
 * Hands notifications to the device and shields callers from its failures. The operations go
 * through CallDevice, which supplies the service and the device and reports whether the call went
 * through.
 */
#include "services/notifications/gcm.h"

#include "framework/util/text.h"
#include "framework/util/util.h"
#include "platform/device.h"
#include "platform/local_notifications.h"

namespace tollimo::GCM {
namespace {

using platform::Device;
using platform::LocalNotifications;

bool CallDevice(const char* operation, const std::function<void(LocalNotifications&, Device&)>& call) {
  // A device without the service is an expected case and gives false without a log line; an
  // exception gives false as well, but is logged.
  LocalNotifications* service = LocalNotifications::Current();
  if (!service) return false;
  try {
    call(*service, Device::Current());
    return true;
  } catch (const std::exception& error) {
    Util::Log(Util::Format("[GCM] {0} Exception: {1}", operation, error.what()));
    return false;
  }
}

}  // namespace

bool ScheduleLocalNotification(int delayInSeconds, Text title, Text text, Text data) {
  Util::Log(Util::Format("[GCM] ScheduleLocalNotification delay:{0} title:{1} text:{2}", delayInSeconds, title, text));
  // The short form reuses its two texts: the title also heads the group and the expanded view, and
  // the text also serves as ticker and group description. The icon names stay empty.
  return ScheduleLocalNotification(delayInSeconds, title, text, text, title, text, title, "  ", data, "", "");
}

bool ScheduleLocalNotification(std::int64_t delayInSeconds, Text title, Text text, Text tickerText, Text groupHeader,
                               Text groupDescription, Text expandedHeader, Text expandedSummary, Text data,
                               Text largeIcon, Text smallIcon) {
  // These values follow the field order of platform::Notification, with the icons first, not the
  // parameter order above. All are strings, so a swapped pair would still compile.
  const platform::Notification notification{
      largeIcon,        smallIcon,      title,           text, tickerText, groupHeader,
      groupDescription, expandedHeader, expandedSummary, data};
  return CallDevice("ScheduleLocalNotification", [&](LocalNotifications& service, Device& activity) {
    service.CreateNotification(activity, notification, delayInSeconds);
  });
}

void ClearAllNotifications() { CallDevice("ClearAllNotifications", &LocalNotifications::ClearAllNotifications); }

void RequestPermission() { CallDevice("RequestPermission", &LocalNotifications::RequestPermission); }

std::optional<std::string> GetNotificationData() {
  std::optional<std::string> data;
  // The call runs before CallDevice returns, so capturing the local by reference is sound. If it
  // fails, data keeps its initial none.
  CallDevice("GetNotificationData",
             [&](LocalNotifications& service, Device& activity) { data = service.GetNotificationData(activity); });
  return data;
}

}  // namespace tollimo::GCM
