/*
 * Checks permissions with the platform device and requests those not held. Every check goes
 * through AskDevice and stores its outcome in the shared Status record, from which the allowed and
 * denied lists are later built. The two bulk requests check their whole list first, refreshing
 * Status on the way, and send a request only if something is missing. A request does not wait for
 * the user's answer, so a new check is needed to bring the record up to date.
 */
#include "framework/device/permissions.h"

#include "framework/device/native_chain.h"
#include "framework/util/util.h"

namespace tollimo::Etcetera {
namespace {

constexpr int REQUEST_CODE = 123;

// Keyed by permission name, with a boolean for each. It is one record for the whole process,
// shared by every caller.
JsonObject Status;

std::vector<std::string> WithStatus(bool wanted) {
  std::vector<std::string> names;
  for (const auto& [name, granted] : Status) {
    if (granted.AsBool() == wanted) names.push_back(name);
  }
  return names;
}

void RequestMissing(const std::vector<std::string>& permissions) {
  // The filter asks the device about the permissions and so writes to Status as it goes. If
  // VIBRATE is the one basic permission not granted, missing holds just that name.
  const auto missing = Util::FilterList(permissions, std::not_fn(CheckIfPermissionGranted));
  if (!missing.empty()) RequestPermission(missing);
}

}  // namespace

namespace Permissions {

// Filled during static initialisation, so another file's static initialiser cannot count on
// finding the names here.
const std::vector<std::string> BASIC_PERMISSIONS{INTERNET, WAKE_LOCK, GET_TASKS, ACCESS_NETWORK_STATE, VIBRATE};
const std::vector<std::string> POPUP_PERMISSIONS{READ_PHONE_STATE, READ_EXTERNAL_STORAGE, WRITE_EXTERNAL_STORAGE,
                                                 RECORD_AUDIO};
// The five basic and four popup permissions plus WRITE_SETTINGS, RECEIVE_BOOT_COMPLETED and
// ACCESS_WIFI_STATE, twelve in all. The account and location names in the header are not requested
// through this list.
const std::vector<std::string> ALL_PERMISSIONS{READ_PHONE_STATE,
                                               READ_EXTERNAL_STORAGE,
                                               WRITE_EXTERNAL_STORAGE,
                                               WRITE_SETTINGS,
                                               RECEIVE_BOOT_COMPLETED,
                                               ACCESS_WIFI_STATE,
                                               ACCESS_NETWORK_STATE,
                                               INTERNET,
                                               WAKE_LOCK,
                                               VIBRATE,
                                               GET_TASKS,
                                               RECORD_AUDIO};

void SetStatus(const std::string& permission, bool status) { Status.Set(permission, status); }
// Reads the record without asking the device, so it does not notice a permission changed since the
// last check.
bool IsGranted(const std::string& permission) { return Status[permission].AsBool(); }
std::vector<std::string> ALLOWED_PERMISSIONS() { return WithStatus(true); }
std::vector<std::string> DENIED_PERMISSIONS() { return WithStatus(false); }

}  // namespace Permissions

bool CheckIfPermissionGranted(const std::string& permission) {
  const int answer = AskDevice([&](platform::Device& device) {
    return device.HasPermission(permission) ? PERMISSION_GRANTED : PERMISSION_DENIED;
  });
  // Any answer other than PERMISSION_GRANTED, which is 0, is recorded as denied.
  Permissions::SetStatus(permission, answer == PERMISSION_GRANTED);
  return answer == PERMISSION_GRANTED;
}

bool IsAnyPermissionDenied(const std::vector<std::string>& permissionList) {
  return Util::Any(permissionList, [](const std::string& permission) {
    Util::Log("Permission " + permission);
    if (CheckIfPermissionGranted(permission)) return false;
    Util::Log("Permission denied" + permission);
    return true;
  });
}

void RequestPermission(const std::vector<std::string>& permissions) {
  AskDevice([&](platform::Device& device) {
    device.RequestPermissions(permissions, REQUEST_CODE);
    return true;
  });
}

void RequestBasicPermissions() { RequestMissing(Permissions::BASIC_PERMISSIONS); }
void RequestAllPermissions() { RequestMissing(Permissions::ALL_PERMISSIONS); }

}  // namespace tollimo::Etcetera
