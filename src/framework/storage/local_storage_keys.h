/*
 * Gives the classes around the save one shared spelling for each key, and groups some keys into
 * lists that steer hashing, import and logout. ROTSecuredLocalStorage joins the values under
 * IMPORTANT_KEYS in list order, so moving, adding or removing an entry there changes the hash of
 * saves that already exist. The import in LocalStorage reads MIGRATION_KEYS_TO_IGNORE.
 */
#pragma once

#include <string_view>

/// The save keys that more than one class needs. Stored files rely on every spelling.
namespace tollimo::LocalStorageKeys {

// Must stay out of IMPORTANT_KEYS: SaveChange answers a change of those with SaveWithHash, which
// itself sets this key.
inline constexpr char HASH_KEY[] = "hash_key";
// ValidateStorage treats a missing version, or a whole number below 2, as older than the hash, and
// then stores 2.
inline constexpr char VERSION_KEY[] = "version_key";
inline constexpr char LOCAL_STORAGE_UPGRADE_KEY[] = "is_updated";
// Written as 1 or 0 by VeskKeyChain, whose own IsKeyChainAccessible answers false without reading
// it.
inline constexpr char IS_KEY_CHAIN_ACCESSIBLE[] = "keychain";

// Hashed as well, though it is not in IMPORTANT_KEYS: its value is added after the salt, and a
// change of it renews the hash.
inline constexpr char PLAYER_ID[] = "player_id";
inline constexpr char PLAYER_NAME[] = "player_name";
inline constexpr char COINS_KEY[] = "coins";
inline constexpr char LADOOS_KEY[] = "ladoos";
inline constexpr char PLAYER_XP[] = "XP";
inline constexpr char CURRENT_OUTFIT[] = "current_outfit";
inline constexpr char CURRENT_THEME[] = "current_theme";
inline constexpr char INSTALLED_DATE[] = "installed_date";
inline constexpr char API_PLAYER[] = "api_player";

inline constexpr char FEED_METER[] = "feed";
inline constexpr char CLEAN_METER[] = "clean";
inline constexpr char SLEEP_METER[] = "sleep";
inline constexpr char PLAY_METER[] = "play";

// {0} is filled in to make the real key, so that 2 gives "SPIN_2_COUNT".
inline constexpr char SPIN_TYPE_COUNT_FORMAT[] = "SPIN_{0}_COUNT";
inline constexpr char OFFER_EXPIRY_FORMAT[] = "Exp:{0}";
inline constexpr char OUTFIT_PURCHASE_CANCEL_COUNT[] = "outfit_purchase_cancel";

inline constexpr char GCM_TOKEN[] = "gcm_token";
// The same text as GCM_TOKEN, so both names read and write one entry, and the import skips it
// under either name.
inline constexpr char PUSH_NOTIFICATION_TOKEN[] = "gcm_token";
inline constexpr char ONE_SIGNAL_PID[] = "onesignal_pid";

inline constexpr char FACEBOOK_USER_ID[] = "facebook_user_id";
inline constexpr char FACEBOOK_ACCESS_TOKEN[] = "facebook_access_token";
inline constexpr char FACEBOOK_WAIT_FOR_CALLBACK[] = "facebook_callback";
inline constexpr char FACEBOOK_FAILED_COUNT[] = "facebook_failed";
inline constexpr char FB_CACHE_CLEARED_TIMESTAMP[] = "fb_cache_cleared_timestamp";
inline constexpr char FB_CONNECT_POPUP_SHOWN_COUNT[] = "fb_connect_shown_count";
inline constexpr char FB_CONNECT_POPUP_SHOWN_LEVEL[] = "fb_connect_shown_level";

inline constexpr char GOOGLE_PLAY_ID[] = "google_play_id";
inline constexpr char GAME_CENETER_IGNORE[] = "game_center_ignore";
inline constexpr char KEY_CHAIN_USERNAME[] = "toltoyUsername";
inline constexpr char KEY_CHAIN_GAME_CENTER_ID[] = "toltoyGameCenterId";
inline constexpr char KEY_CHAIN_GAME_CENTER_ALIAS[] = "toltoyGameCenterAlias";

/// The values under the integrity hash, in the order in which they are hashed. Nothing writes the last one, but its
/// empty place is part of every stored hash.
inline constexpr std::string_view IMPORTANT_KEYS[] = {
    CURRENT_OUTFIT, CURRENT_THEME, COINS_KEY, LADOOS_KEY, PLAYER_NAME, PLAYER_XP, LOCAL_STORAGE_UPGRADE_KEY};
// DeserializeData passes over these, so the values already on this device survive an import.
inline constexpr std::string_view MIGRATION_KEYS_TO_IGNORE[] = {FACEBOOK_USER_ID, FACEBOOK_ACCESS_TOKEN, GCM_TOKEN};
inline constexpr std::string_view LOGOUT_KEYS_TO_IGNORE[] = {GAME_CENETER_IGNORE};

}  // namespace tollimo::LocalStorageKeys

/// The save keys of the needs timers.
namespace tollimo::Constants::LS_Key {
inline constexpr char SLEEP_START_TIME[] = "SLEEP_START_TIME";
inline constexpr char SLEEP_OVER_TIME[] = "SLEEP_OVER_TIME";
inline constexpr char CLEEN_OVER_TIME[] = "CLEEN_OVER_TIME";
inline constexpr char FEED_OVER_TIME[] = "FEED_OVER_TIME";
inline constexpr char PLAY_OVER_TIME[] = "PLAY_OVER_TIME";
}  // namespace tollimo::Constants::LS_Key
