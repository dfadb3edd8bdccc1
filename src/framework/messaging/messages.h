#pragma once

/// The broker paths: the game's public events. Scripts and analytics rely on every spelling. A path marked reserved
/// is for scripts and the console; the game neither publishes it nor listens to it.
namespace tollimo::Messages {

inline constexpr char AssetDownloaded[] = "//app/download_done";  // reserved
inline constexpr char PlayerRegistered[] = "//app/player_registered";
inline constexpr char AppToBackground[] = "//app/to_background";       // reserved
inline constexpr char AppToForeground[] = "//app/to_foreground";       // reserved
inline constexpr char AppInGamePurchase[] = "//app/purchase/in_game";  // reserved
inline constexpr char AppCoinsHudRefresh[] = "//app/coins_hud_refresh";
inline constexpr char AppEnergyBarRefresh[] = "//app/energy_hud_refresh";
inline constexpr char AppNewUnlocked[] = "//app/new_unlock";
inline constexpr char AppLadoosHudRefresh[] = "//app/ladoos_hud_refresh";
inline constexpr char AppDailyUseItemRefresh[] = "//app/dailyitem_hud_refresh";
inline constexpr char AppXPRefresh[] = "//app/xp_hud_refresh";
inline constexpr char SleepDone[] = "//app/sleep_done";
inline constexpr char AppPlayerNameHudRefresh[] = "//app/playername_hud_refresh";
inline constexpr char AppSessionDataUpdated[] = "//app/sess_data_updated";
inline constexpr char AppFacebookConnected[] = "//app/facebook_connected";
inline constexpr char AppFacebookLoggedOut[] = "//app/facebook_loggedout";
inline constexpr char GotEverything[] = "//app/got_everything";
inline constexpr char GotAllOutfits[] = "//app/got_all_outfits";                 // reserved
inline constexpr char ServerTimeFetchError[] = "//app/server_time_fetch_error";  // reserved

inline constexpr char AppVideoViewSuccess[] = "//videoads/video_success";  // reserved
inline constexpr char AppVideoViewFail[] = "//videoads/video_fail";        // reserved

inline constexpr char BirthdayCakeRefresh[] = "//birthday/cake_refresh";
inline constexpr char BirthdayCakeCut[] = "//birthday/cake_cut";
inline constexpr char BirthdayCakeTap[] = "//birthday/cake_tap";
inline constexpr char BirthdayDoneTap[] = "//birthday/done_tap";

inline constexpr char PlayerCharacterSelected[] = "//player/character_select";  // reserved
inline constexpr char PlayerThemeSelected[] = "//player/theme_select";          // reserved
inline constexpr char PlayerDanceTap[] = "//player/dance_tap";
inline constexpr char PlayerLaughTap[] = "//player/laugh_tap";

inline constexpr char HomeMuteTap[] = "//home/mute_tap";          // reserved
inline constexpr char HomeFreeGiftTap[] = "//home/freegift_tap";  // reserved
inline constexpr char HomeMysteryBoxTap[] = "//home/mysterybox_tap";
inline constexpr char HomeBatTap[] = "//home/bat_tap";
inline constexpr char HomeFootBallTap[] = "//home/football_tap";
inline constexpr char HomeBubbleTap[] = "//home/bubble_tap";
inline constexpr char HomeIpodTap[] = "//home/ipod_tap";
inline constexpr char HomeStoreTap[] = "//home/store_tap";  // reserved
inline constexpr char HomeBalloonTap[] = "//home/balloon_tap";
inline constexpr char HomeWhistleTap[] = "//home/whistle_tap";
inline constexpr char HomePichkariTap[] = "//home/pichkari_tap";
inline constexpr char HomeOfferTap[] = "//home/offer_tap";
inline constexpr char HomeOfferPurchaseSuccessful[] = "//home/offerpurchase_successful";
inline constexpr char HomeOfferPurchaseFailed[] = "//home/offerpurchase_failed";
inline constexpr char HomeTravelTap[] = "//home/travel_tap";
inline constexpr char HomeCoinStoreTap[] = "//home/coinstore_tap";
inline constexpr char HomeScreenshotTap[] = "//home/screenshot_tap";
inline constexpr char HomeRecordTap[] = "//home/record_tap";
inline constexpr char HomeSettingsTap[] = "//home/setting_tap";

inline constexpr char TravelLocationTap[] = "//travel/location_tap";
inline constexpr char TravelBlockTap[] = "//travel/blocks_tap";
inline constexpr char TravelCloseTap[] = "//travel/close_tap";  // reserved

inline constexpr char LowEnergyShown[] = "//lowenergy/popup_shown";
inline constexpr char LowEnergyLaddooTap[] = "//lowenergy/laddoo_tap";
inline constexpr char LowEnergyVideoTap[] = "//lowenergy/video_tap";
inline constexpr char LowEnergyFillSuccess[] = "//lowenergy/enery_fill_success";
inline constexpr char LowEnergyFillFailed[] = "//lowenergy/enery_fill_failed";
inline constexpr char LowEnergyLadooFillSuccess[] = "//lowenergy/enery_fill_ladoo_success";
inline constexpr char LowEnergyClosed[] = "//lowenergy/popup_closed";

inline constexpr char FacebookConnectTap[] = "//facebook/facebook_connect_button_tap";
inline constexpr char HomeFacebookButtonTap[] = "//facebook/home_facebook_button_tap";    // reserved
inline constexpr char StoreFacebookButtonTap[] = "//facebook/store_facebook_button_tap";  // reserved
inline constexpr char FacebookShareButtonTap[] = "//facebook/facebook_share_button_tap";  // reserved
inline constexpr char FacebookShareComplete[] = "//facebook/facebook_share_complete";
inline constexpr char FacebookShareFailed[] = "//facebook/facebook_share_failed";  // reserved
inline constexpr char FacebookConnectSuccess[] = "//facebook/facebook_connect_complete";
inline constexpr char FacebookConnectFailed[] = "//facebook/facebook_connect_failed";

inline constexpr char BedroomLampTap[] = "//bedroom/lamp_tap";
inline constexpr char BedroomLightButtonTap[] = "//bedroom/bulb_button_tap";
inline constexpr char InstantSleepDone[] = "//bedroom/instantsleep_done";

inline constexpr char StoreCharacterPurchased[] = "//store/character_purchased";
inline constexpr char StoreCharacterSelected[] = "//store/character_selected";
inline constexpr char StoreThemePurchased[] = "//store/theme_purchased";
inline constexpr char StoreThemeSelected[] = "//store/theme_selected";
inline constexpr char StoreHomeTap[] = "//store/home_tap";                             // reserved
inline constexpr char StoreCharacterTap[] = "//store/character_tap";                   // reserved
inline constexpr char StoreChangeThemeTap[] = "//store/changetheme_tap";               // reserved
inline constexpr char StoreCharacterPurchaseTap[] = "//store/character_purchase_tap";  // reserved
inline constexpr char StoreThemePurchaseTap[] = "//store/theme_purchase_tap";
inline constexpr char StoreThemeSelectTap[] = "//store/theme_select_tap";
inline constexpr char StoreCharacterSelectTap[] = "//store/character_select_tap";  // reserved

inline constexpr char MusicPlaySongTap[] = "//music/playsong_tap";
inline constexpr char MusicChangeInstrumentTap[] = "//music/change_instrument_tap";

inline constexpr char LessCoinVideoTap[] = "//lesscoin/video_tap";
inline constexpr char LessCoinShown[] = "//lesscoin/popup_shown";
inline constexpr char LessCoinFillSuccess[] = "//lesscoin/fill_success";
inline constexpr char LessCoinFillFailed[] = "//lesscoin/fill_failed";
inline constexpr char LessCoinClosed[] = "//lesscoin/popup_closed";

inline constexpr char OneSignalNotificationTap[] = "//onesignal/notif_tap";

inline constexpr char LocalNotificationTap[] = "//localnotif/notif_tap";

inline constexpr char SettingsNameChangeTap[] = "//settings/name_change_tap";
inline constexpr char SettingsLanguageTap[] = "//settings/language_tap";
inline constexpr char SettingsSoundTap[] = "//settings/sound_tap";
inline constexpr char SettingsMusicTap[] = "//settings/music_tap";
inline constexpr char SettingsLanguageSelected[] = "//settings/language_selected";
inline constexpr char SettingsCloseTap[] = "//settings/close_tap";
inline constexpr char SettingsContactUsTap[] = "//settings/contact_us_tap";
inline constexpr char SettingsCreditsTap[] = "//settings/credits_tap";
inline constexpr char SettingsRateUsTap[] = "//settings/rate_us_tap";
inline constexpr char SettingsRateUsOkTap[] = "//settings/rate_us_ok";          // reserved
inline constexpr char SettingsRateUsCancelTap[] = "//settings/rate_us_cancel";  // reserved

inline constexpr char LeaderboardAllTimeTap[] = "//leaderboard/all_time_tap";  // reserved
inline constexpr char LeaderboardDailyTap[] = "//leaderboard/daily_tap";       // reserved
inline constexpr char LeaderboardWeeklyTap[] = "//leaderboard/weekly_tap";     // reserved
inline constexpr char LeaderboardFriendsTap[] = "//leaderboard/friends_tap";   // reserved
inline constexpr char LeaderboardCloseTap[] = "//leaderboard/close_tap";       // reserved

inline constexpr char MissionSetCompleted[] = "//mission/set_complete";  // reserved
inline constexpr char MissionCompleted[] = "//mission/complete";
inline constexpr char MissionCompletedGiftShown[] = "//mission/gift_shown";    // reserved
inline constexpr char MissionCompletedGiftTapped[] = "//mission/gift_tapped";  // reserved
inline constexpr char MissionSpunWon[] = "//mission/misision_spun_won";        // reserved
inline constexpr char FreeSpunWon[] = "//mission/free_spun_won";               // reserved
inline constexpr char CoinsExchangedWon[] = "//mission/coins_exchanged_won";   // reserved
inline constexpr char MissionDataUpdated[] = "//mission/setdata";              // reserved

inline constexpr char DailyMissionCompleted[] = "//dailymission/complete";                // reserved
inline constexpr char DailyMissionCompletedGiftShown[] = "//dailymission/gift_shown";     // reserved
inline constexpr char DailyMissionLetterCollected[] = "//dailymission/letter_collected";  // reserved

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

inline constexpr char QuizAnswer[] = "//republic/answer";
inline constexpr char QuizRefresh[] = "//republic/refresh";
inline constexpr char QuizDone[] = "//republic/quiz_done";
inline constexpr char RepublicRoomShow[] = "//republic/republic_show";
inline constexpr char RepublicDrumTap[] = "//republic/drum_tap";
inline constexpr char RepublicQuizTap[] = "//republic/quiz_tap";
inline constexpr char RepublicJetTap[] = "//republic/jet_tap";

inline constexpr char PlaylistStart[] = "//playlist/start";
inline constexpr char PlaylistStop[] = "//playlist/stop";

inline constexpr char EndReached[] = "//dance/last";

}  // namespace tollimo::Messages
