#pragma once

#include <string>
#include <vector>

/// The device's run-time permissions: their names, checking them and asking for them.
namespace tollimo::Etcetera {

inline constexpr int PERMISSION_GRANTED = 0;
inline constexpr int PERMISSION_DENIED = -1;

namespace Permissions {

inline constexpr char INTERNET[] = "android.permission.INTERNET";
inline constexpr char WAKE_LOCK[] = "android.permission.WAKE_LOCK";
inline constexpr char GET_TASKS[] = "android.permission.GET_TASKS";
inline constexpr char ACCESS_NETWORK_STATE[] = "android.permission.ACCESS_NETWORK_STATE";
inline constexpr char ACCESS_WIFI_STATE[] = "android.permission.ACCESS_WIFI_STATE";
inline constexpr char VIBRATE[] = "android.permission.VIBRATE";
inline constexpr char READ_PHONE_STATE[] = "android.permission.READ_PHONE_STATE";
inline constexpr char READ_EXTERNAL_STORAGE[] = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr char WRITE_EXTERNAL_STORAGE[] = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr char RECORD_AUDIO[] = "android.permission.RECORD_AUDIO";
inline constexpr char WRITE_SETTINGS[] = "android.permission.WRITE_SETTINGS";
inline constexpr char RECEIVE_BOOT_COMPLETED[] = "android.permission.RECEIVE_BOOT_COMPLETED";
inline constexpr char GET_ACCOUNTS[] = "android.permission.GET_ACCOUNTS";
inline constexpr char USE_CREDENTIALS[] = "android.permission.USE_CREDENTIALS";
inline constexpr char ACCESS_COARSE_LOCATION[] = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr char ACCESS_FINE_LOCATION[] = "android.permission.ACCESS_FINE_LOCATION";
inline constexpr char ACCESS_LOCATION_EXTRA_COMMANDS[] = "android.permission.ACCESS_LOCATION_EXTRA_COMMANDS";

extern const std::vector<std::string> BASIC_PERMISSIONS;
/// Those whose absence makes the game explain itself in a popup.
extern const std::vector<std::string> POPUP_PERMISSIONS;
extern const std::vector<std::string> ALL_PERMISSIONS;

/// The record of the last answer to each check, in the order of first asking. It never stands in for a check.
void SetStatus(const std::string& permission, bool status);
bool IsGranted(const std::string& permission);
std::vector<std::string> ALLOWED_PERMISSIONS();
std::vector<std::string> DENIED_PERMISSIONS();

}  // namespace Permissions

/// A check that gets no answer counts as granted.
bool CheckIfPermissionGranted(const std::string& permission);
bool IsAnyPermissionDenied(const std::vector<std::string>& permissionList);
void RequestPermission(const std::vector<std::string>& permissions);
/// These ask only for what is not granted yet.
void RequestBasicPermissions();
void RequestAllPermissions();

}  // namespace tollimo::Etcetera
