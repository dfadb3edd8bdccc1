/*
 * Names the paths that are passed to the message broker, so that a sender and its listeners meet
 * on one spelling. A constant is either a literal path or a reference to an entry of the event
 * table. The first segment of a literal, such as `app` or `bedroom`, groups the paths and stands
 * for a node of the broker's tree, with the rest of the path below it. Nodes are keyed by the text
 * of their segment, so one changed letter makes another path, and the compiler notices nothing.
 */
#pragma once

#include "framework/messaging/event_subscribe_messages.h"

/// The broker paths: the game's public events. Scripts and analytics rely on every spelling. A path marked reserved
/// is for scripts and the console; the game neither publishes it nor listens to it. A path that logs an analytics
/// event is spelt once, in the event table, and named here after what happens.
namespace tollimo::Messages {

// As inline variables these are one object each for the whole program, however many sources
// include the header. They are arrays: `sizeof(SleepDone)` is 17, its 16 characters and the
// closing zero, whereas a std::string_view made from it has length 16. Using `==` on two of them
// compares addresses, so wrap one in a std::string_view to compare the text.
inline constexpr char AssetDownloaded[] = "//app/download_done";  // reserved
// Lies under `app`, although there is a `player` group further down.
inline constexpr char PlayerRegistered[] = "//app/player_registered";
inline constexpr char AppToBackground[] = "//app/to_background";       // reserved
inline constexpr char AppToForeground[] = "//app/to_foreground";       // reserved
// Three segments, where the other literals here have two: `in_game` lies below `purchase`, which
// lies below `app`.
inline constexpr char AppInGamePurchase[] = "//app/purchase/in_game";  // reserved
inline constexpr char AppCoinsHudRefresh[] = "//app/coins_hud_refresh";
// The constant says bar and the path says hud, so search for both when tracing it.
inline constexpr char AppEnergyBarRefresh[] = "//app/energy_hud_refresh";
inline constexpr char AppNewUnlocked[] = "//app/new_unlock";
inline constexpr char AppLadoosHudRefresh[] = "//app/ladoos_hud_refresh";
inline constexpr char AppDailyUseItemRefresh[] = "//app/dailyitem_hud_refresh";
inline constexpr char AppXPRefresh[] = "//app/xp_hud_refresh";
// A path apart from `InstantSleepDone`, which lies under `bedroom`. Code that must react to both
// has to subscribe to both.
inline constexpr char SleepDone[] = "//app/sleep_done";
inline constexpr char AppPlayerNameHudRefresh[] = "//app/playername_hud_refresh";
inline constexpr char AppSessionDataUpdated[] = "//app/sess_data_updated";
// Not the same address as `FacebookConnectSuccess`, which is
// `//facebook/facebook_connect_complete`; a listener has to pick the right one of the two.
inline constexpr char AppFacebookConnected[] = "//app/facebook_connected";
inline constexpr char AppFacebookLoggedOut[] = "//app/facebook_loggedout";
// The game itself uses this path but not `GotAllOutfits`, so game code that waits for the latter
// would be waiting for a script or the console.
inline constexpr char GotEverything[] = "//app/got_everything";
inline constexpr char GotAllOutfits[] = "//app/got_all_outfits";                 // reserved
inline constexpr char ServerTimeFetchError[] = "//app/server_time_fetch_error";  // reserved

// `videoads` here and `video` further down are two separate nodes of the tree.
inline constexpr char AppVideoViewSuccess[] = "//videoads/video_success";  // reserved
inline constexpr char AppVideoViewFail[] = "//videoads/video_fail";        // reserved

inline constexpr char BirthdayCakeRefresh[] = "//birthday/cake_refresh";
inline constexpr char BirthdayCakeCut[] = "//birthday/cake_cut";
inline constexpr char BirthdayCakeTap[] = "//birthday/cake_tap";
inline constexpr char BirthdayDoneTap[] = "//birthday/done_tap";

// Within the game, a selection goes by `StoreCharacterSelected` and `StoreThemeSelected`; a
// listener to these two hears scripts and the console.
inline constexpr char PlayerCharacterSelected[] = "//player/character_select";  // reserved
inline constexpr char PlayerThemeSelected[] = "//player/theme_select";          // reserved
inline constexpr char PlayerDanceTap[] = "//player/dance_tap";
inline constexpr char PlayerLaughTap[] = "//player/laugh_tap";

inline constexpr char HomeMuteTap[] = "//home/mute_tap";          // reserved
inline constexpr char HomeFreeGiftTap[] = "//home/freegift_tap";  // reserved
// A reference and not a second literal: a new spelling in the table reaches this name by itself,
// and a renamed or deleted entry stops the build here. Without the `&`, an array would decay to a
// plain pointer and lose its length.
inline constexpr auto& HomeMysteryBoxTap = EventSubscribeMessages::MysteryBox_Tap;
inline constexpr auto& HomeBatTap = EventSubscribeMessages::Bat_Tap;
inline constexpr auto& HomeFootBallTap = EventSubscribeMessages::Football_Tap;
inline constexpr auto& HomeBubbleTap = EventSubscribeMessages::Bubble_Tap;
inline constexpr auto& HomeIpodTap = EventSubscribeMessages::Ipod_Tap;
inline constexpr char HomeStoreTap[] = "//home/store_tap";  // reserved
inline constexpr auto& HomeBalloonTap = EventSubscribeMessages::Balloon_Tap;
inline constexpr auto& HomeWhistleTap = EventSubscribeMessages::Whistle_Tap;
inline constexpr auto& HomePichkariTap = EventSubscribeMessages::Pichkari_Tap;
inline constexpr auto& HomeOfferTap = EventSubscribeMessages::Offer_Tap;
// Success and failure have a name each, so code that waits for the end of a purchase needs this
// one and the next.
inline constexpr auto& HomeOfferPurchaseSuccessful = EventSubscribeMessages::OfferPurchase_Successful;
inline constexpr auto& HomeOfferPurchaseFailed = EventSubscribeMessages::OfferPurchase_Failed;
inline constexpr auto& HomeTravelTap = EventSubscribeMessages::HomeTravel_Tap;
inline constexpr auto& HomeCoinStoreTap = EventSubscribeMessages::CoinStore_Tap;
inline constexpr auto& HomeScreenshotTap = EventSubscribeMessages::Screenshot_Tap;
inline constexpr auto& HomeRecordTap = EventSubscribeMessages::Record_Video_Tap;
// Comes from the event table, whereas the constants that begin with `Settings` are literals under
// `settings`.
inline constexpr auto& HomeSettingsTap = EventSubscribeMessages::HomeSettingsTap;

inline constexpr auto& TravelLocationTap = EventSubscribeMessages::TravelLocation_Tap;
inline constexpr auto& TravelBlockTap = EventSubscribeMessages::Travel_Blocks_Tap;
inline constexpr char TravelCloseTap[] = "//travel/close_tap";  // reserved

inline constexpr auto& LowEnergyShown = EventSubscribeMessages::LowEnergyShown;
inline constexpr auto& LowEnergyLaddooTap = EventSubscribeMessages::LowEnergy_Laddoo_Tap;
inline constexpr auto& LowEnergyVideoTap = EventSubscribeMessages::LowEnergy_Video_Tap;
inline constexpr auto& LowEnergyFillSuccess = EventSubscribeMessages::LowEnergy_Fill_Success;
inline constexpr auto& LowEnergyFillFailed = EventSubscribeMessages::LowEnergy_Fill_Failed;
// A second success beside `LowEnergyFillSuccess`: code that waits for either needs both names.
inline constexpr auto& LowEnergyLadooFillSuccess = EventSubscribeMessages::LowEnergy_Ladoo_Fill_Success;
inline constexpr auto& LowEnergyClosed = EventSubscribeMessages::LowEnergy_Closed;

inline constexpr auto& FacebookConnectTap = EventSubscribeMessages::FacebookConnectTap;
inline constexpr char HomeFacebookButtonTap[] = "//facebook/home_facebook_button_tap";    // reserved
inline constexpr char StoreFacebookButtonTap[] = "//facebook/store_facebook_button_tap";  // reserved
inline constexpr char FacebookShareButtonTap[] = "//facebook/facebook_share_button_tap";  // reserved
// The game uses this path but not `FacebookShareFailed`, so nothing should stay pending until one
// of the two arrives.
inline constexpr char FacebookShareComplete[] = "//facebook/facebook_share_complete";
inline constexpr char FacebookShareFailed[] = "//facebook/facebook_share_failed";  // reserved
// The path ends in `complete` where the constant says success. The tap that comes before is in the
// event table, the two outcomes are literals.
inline constexpr char FacebookConnectSuccess[] = "//facebook/facebook_connect_complete";
inline constexpr char FacebookConnectFailed[] = "//facebook/facebook_connect_failed";

inline constexpr char BedroomLampTap[] = "//bedroom/lamp_tap";
inline constexpr char BedroomLightButtonTap[] = "//bedroom/bulb_button_tap";
inline constexpr char InstantSleepDone[] = "//bedroom/instantsleep_done";

inline constexpr auto& StoreCharacterPurchased = EventSubscribeMessages::Character_Purchased;
inline constexpr auto& StoreCharacterSelected = EventSubscribeMessages::Character_Selected;
inline constexpr auto& StoreThemePurchased = EventSubscribeMessages::Theme_Purchased;
inline constexpr auto& StoreThemeSelected = EventSubscribeMessages::Theme_Selected;
inline constexpr char StoreHomeTap[] = "//store/home_tap";                             // reserved
inline constexpr char StoreCharacterTap[] = "//store/character_tap";                   // reserved
inline constexpr char StoreChangeThemeTap[] = "//store/changetheme_tap";               // reserved
inline constexpr char StoreCharacterPurchaseTap[] = "//store/character_purchase_tap";  // reserved
// The game uses this tap and the theme selection below, but the matching character taps are
// reserved. A listener copied from themes to characters would stay silent within the game;
// `StoreCharacterPurchased` and `StoreCharacterSelected` are the names to use there.
inline constexpr char StoreThemePurchaseTap[] = "//store/theme_purchase_tap";
inline constexpr char StoreThemeSelectTap[] = "//store/theme_select_tap";
inline constexpr char StoreCharacterSelectTap[] = "//store/character_select_tap";  // reserved

inline constexpr auto& MusicPlaySongTap = EventSubscribeMessages::Play_Music_Tap;
inline constexpr auto& MusicChangeInstrumentTap = EventSubscribeMessages::Change_Instrument_Tap;

inline constexpr auto& LessCoinVideoTap = EventSubscribeMessages::LessCoin_Video_Tap;
inline constexpr auto& LessCoinShown = EventSubscribeMessages::LessCoin_Shown;
inline constexpr auto& LessCoinFillSuccess = EventSubscribeMessages::LessCoin_Fill_Success;
inline constexpr auto& LessCoinFillFailed = EventSubscribeMessages::LessCoin_Fill_Failed;
inline constexpr auto& LessCoinClosed = EventSubscribeMessages::LessCoin_Closed;

inline constexpr auto& OneSignalNotificationTap = EventSubscribeMessages::OneSig_Notif_Tap;

inline constexpr auto& LocalNotificationTap = EventSubscribeMessages::Local_Notif_Tap;

inline constexpr char SettingsNameChangeTap[] = "//settings/name_change_tap";
inline constexpr char SettingsLanguageTap[] = "//settings/language_tap";
inline constexpr char SettingsSoundTap[] = "//settings/sound_tap";
inline constexpr char SettingsMusicTap[] = "//settings/music_tap";
inline constexpr char SettingsLanguageSelected[] = "//settings/language_selected";
inline constexpr char SettingsCloseTap[] = "//settings/close_tap";
inline constexpr char SettingsContactUsTap[] = "//settings/contact_us_tap";
inline constexpr char SettingsCreditsTap[] = "//settings/credits_tap";
// The two answers that follow are reserved, so game code learns of this tap but not, by these
// paths, of the choice made after it.
inline constexpr char SettingsRateUsTap[] = "//settings/rate_us_tap";
inline constexpr char SettingsRateUsOkTap[] = "//settings/rate_us_ok";          // reserved
inline constexpr char SettingsRateUsCancelTap[] = "//settings/rate_us_cancel";  // reserved

// This whole group is reserved: a listener here waits for a script or the console.
inline constexpr char LeaderboardAllTimeTap[] = "//leaderboard/all_time_tap";  // reserved
inline constexpr char LeaderboardDailyTap[] = "//leaderboard/daily_tap";       // reserved
inline constexpr char LeaderboardWeeklyTap[] = "//leaderboard/weekly_tap";     // reserved
inline constexpr char LeaderboardFriendsTap[] = "//leaderboard/friends_tap";   // reserved
inline constexpr char LeaderboardCloseTap[] = "//leaderboard/close_tap";       // reserved

inline constexpr char MissionSetCompleted[] = "//mission/set_complete";  // reserved
// The one path under `mission` that the game itself uses. `//dailymission/complete` has the same
// last segment but hangs from another node, so the two are subscribed to separately.
inline constexpr char MissionCompleted[] = "//mission/complete";
inline constexpr char MissionCompletedGiftShown[] = "//mission/gift_shown";    // reserved
inline constexpr char MissionCompletedGiftTapped[] = "//mission/gift_tapped";  // reserved
// Scripts write the path and not the constant, and it reads `misision_spun_won`: copy it letter
// for letter.
inline constexpr char MissionSpunWon[] = "//mission/misision_spun_won";        // reserved
inline constexpr char FreeSpunWon[] = "//mission/free_spun_won";               // reserved
inline constexpr char CoinsExchangedWon[] = "//mission/coins_exchanged_won";   // reserved
inline constexpr char MissionDataUpdated[] = "//mission/setdata";              // reserved

inline constexpr char DailyMissionCompleted[] = "//dailymission/complete";                // reserved
inline constexpr char DailyMissionCompletedGiftShown[] = "//dailymission/gift_shown";     // reserved
inline constexpr char DailyMissionLetterCollected[] = "//dailymission/letter_collected";  // reserved

// The groups `game`, `spin` and `video` hold nothing but reserved paths.
inline constexpr char InGameSaveMeTap[] = "//game/saveme_tap";                 // reserved
inline constexpr char InGameHeadStartDone[] = "//game/headstart_completed";    // reserved
inline constexpr char InGameScoreBoostDone[] = "//game/scoreboost_completed";  // reserved
inline constexpr char ResumeLevel[] = "//game/resumelevel";                    // reserved

inline constexpr char SpinTap[] = "//spin/spin_tap";                   // reserved
inline constexpr char FirstSpinReward[] = "//spin/first_spin_reward";  // reserved

inline constexpr char VideoAdsCoinsGiven[] = "//video/video_ads_coins_given";                 // reserved
inline constexpr char EndScreenVideoAdBtnShown[] = "//video/end_screen_videoad_btn_shown";    // reserved
inline constexpr char EndScreenVideoAdBtnTapped[] = "//video/end_screen_videoad_btn_tapped";  // reserved
inline constexpr char EndScreenVideoAdCompleted[] = "//video/end_screen_videoad_completed";   // reserved

inline constexpr char ChristmasTreeTap[] = "//xmas/tree_tap";
inline constexpr char ChristmasDecoDone[] = "//xmas/deco_done";
inline constexpr char ChristmasTreeRefresh[] = "//xmas/tree_refresh";

// The `Quiz` paths are literals, while the `Republic` names below come from the event table
// because those events are logged to analytics.
inline constexpr char QuizAnswer[] = "//republic/answer";
inline constexpr char QuizRefresh[] = "//republic/refresh";
inline constexpr char QuizDone[] = "//republic/quiz_done";
inline constexpr auto& RepublicRoomShow = EventSubscribeMessages::Republic_Room_Show;
inline constexpr auto& RepublicDrumTap = EventSubscribeMessages::Republic_Drum_Tap;
inline constexpr auto& RepublicQuizTap = EventSubscribeMessages::Republic_Quiz_Tap;
inline constexpr auto& RepublicJetTap = EventSubscribeMessages::Republic_Jet_Tap;

inline constexpr char PlaylistStart[] = "//playlist/start";
inline constexpr char PlaylistStop[] = "//playlist/stop";

// Constant and path share no word, so a search for one does not find the other: look for
// `EndReached` in the code and for `//dance/last` in scripts.
inline constexpr char EndReached[] = "//dance/last";

}  // namespace tollimo::Messages
