/*
 * Holds the wording of the game's dialogs and notices as compile-time constants, so there is no
 * list to load before the first read. Calling an entry runs FixedText::operator(), which gives the
 * second text if there is one and the player's language is not English, and otherwise the first.
 * Numbered places such as {0} are still in the string that comes back, and the caller has to fill
 * them with the arguments in the order that the numbers set. The function at the end is the
 * exception: its number is already in place.
 */
#pragma once

#include "framework/text/fixed_text.h"

/// The fixed texts of dialogs and notifications. Read one by calling it: `GameMessages::OK()`.
namespace tollimo::GameMessages {

// With one string given, hinglish stays null, and this text is used for both languages.
inline constexpr FixedText Login{"Login"};
// The name follows the wording, with an underscore for each space and mark. Callers depend on the
// name alone, so the wording can be changed without touching them.
inline constexpr FixedText Please_login_to_a_Google_Account_via_your_device_settings_{
    "Please login to a Google Account via your device settings."};
// Names are case-sensitive: OK here, and Ok and Okay further down, are three entries, and the
// player sees the lettering of the one that is called.
inline constexpr FixedText OK{"OK"};
inline constexpr FixedText Permission_Denied{"Please restart the app and allow permissions to login"};
inline constexpr FixedText NOT_SIGNED_IN{"Not Signed In"};
inline constexpr FixedText SPECIAL_OFFER{"Special Offer"};
// The player reads about the connection here, not about a session; a caller that must mention the
// session needs another text.
inline constexpr FixedText SESSION_INVALID{"Please check your internet connection and try again later."};
inline constexpr FixedText DISCONECTEDFROMSERVER{"Disconnected from Server!"};
inline constexpr FixedText ALL_OTHER_PLAYERS_DISCONNECTED{"Game ended because all other players were disconnected!"};
inline constexpr FixedText APPSUSPENDED{"Disconnected because app got suspended!"};
// The 15 is written into the wording and tied to no constant, so a change of the time limit needs
// a change here too.
inline constexpr FixedText DID_NOT_MOVE_15_SECONDS{"You did not move for 15 seconds!"};
inline constexpr FixedText EXITGAME{"Are you sure you want to exit the game?"};
inline constexpr FixedText NOTCONNECTED{"Network not available"};
inline constexpr FixedText LOWENERGYMESSAGE{"Watch a video to refill energy !."};
inline constexpr FixedText NO_INTERNET_MESSAGE{"You are not connected to the internet!"};
inline constexpr FixedText NOT_ENOUGH_COINS_TO_RACE{"You don't have enough coins to race!. Go get more?"};
inline constexpr FixedText NEW_VERSION_TITLE{"Update is available!"};
// The wording leaves the player no choice, so it fits only an update that really is required, not
// one that can be put off.
inline constexpr FixedText NEW_VERSION_MESSAGE{
    "Good news! A new version of the game is available, you must update to continue playing."};
inline constexpr FixedText GENERIC_ERROR_MESSAGE{"Some problem has occurred. Please try again later."};
inline constexpr FixedText GENERIC_NETWORK_ERROR_HEADER{"No Connection"};
inline constexpr FixedText LOWCOINMESSAGE{"Watch a video to get free coins !"};
inline constexpr FixedText HOST_LEFT_GAME{"Host left the game."};
inline constexpr FixedText INVITE_AND_START{"Invite friends and start a new race"};
inline constexpr FixedText CREATING_GAME{"Creating a game..."};
inline constexpr FixedText CREATING_NEW_GAME{"Creating a new game for you..."};
// {0} stands right before the 's, so it takes a bare name: Player1 gives "Joining Player1's
// room...".
inline constexpr FixedText JOINING_GAME_FORMAT{"Joining {0}'s room..."};
inline constexpr FixedText WAITING_FOR_PLAYERS{"Waiting for players..."};
inline constexpr FixedText SEARCHING_FOR_GAME{"Searching for a game..."};
inline constexpr FixedText COULD_NOT_JOIN_ROOM{"Could not join the room."};
inline constexpr FixedText WAITING_FOR_PLAYERS_TO_JOIN{"Waiting for players to join..."};
inline constexpr FixedText WAITING_FOR_HOST_TO_START{"Waiting for host to start..."};
inline constexpr FixedText CRED_INFO{"To login from another device please enter these details"};
inline constexpr FixedText CRED_ENTER{"Enter your login details"};
inline constexpr FixedText UNAME_ENTER{"What would you like to be called?"};
// Nothing here checks the length, so the 3 must agree with the limit that the caller applies. By
// this wording a name of 2 characters is refused and one of 3 is accepted.
inline constexpr FixedText UNAME_SHORT{"User name can not be less than 3 characters"};
inline constexpr FixedText EMAIL_PWD_EMPTY{"Email and password can not be empty."};
inline constexpr FixedText EMAIL_INVALID{"Please enter a valid email address."};
// The same boundary as in UNAME_SHORT, but with a number of its own: changing one text leaves the
// other as it was.
inline constexpr FixedText PWD_SHORT{"Password can not be less than 3 characters"};
inline constexpr FixedText PROFILE_UPDT{"Updating player details."};
inline constexpr FixedText UNAME_PWD_EMPTY{"Username and password can not be empty"};
inline constexpr FixedText LOGIN_WAIT{"Checking login details."};
inline constexpr FixedText UNAME_FORGOT_PWD{"Enter valid username. Password will be sent to registered email address"};
inline constexpr FixedText UNAME_FOUND_PWD_SENDING{"Sending password to registered email address."};
inline constexpr FixedText REG_FAILS{"Could not register, Please try again."};
inline constexpr FixedText REG_ERR{"Oops! Something went wrong. Please try again."};
inline constexpr FixedText CRED_INVALID{"Invalid username or password."};
inline constexpr FixedText UNAME_FOUND_PWD_SENT{"Password has been sent to registered email address."};
inline constexpr FixedText PWD_NOT_SENT{"Could not send the password. Verify username and try again."};
inline constexpr FixedText LOGOUT_VERIFY{"Are you sure you want to logout?"};
inline constexpr FixedText WATCH_AN_AD{"WATCH AD"};
inline constexpr FixedText FREE_COINS{"FREE COINS"};
inline constexpr FixedText FREE_ENERGY{"FREE ENERGY"};
// {0} takes the number of coins and {1} the ending of the word: 5 and "s" give "You need 5 more
// Coins.", while 1 needs an ending without letters.
inline constexpr FixedText VIEW_VIDEO_FOR_COINS{"You need {0} more Coin{1}.\n Get Free Coins"};
// The word "coins" is fixed here, so {0} is the one argument; VIEW_VIDEO_FOR_COINS takes the
// ending as a second one.
inline constexpr FixedText TRADE_JADE_FOR_COINS{"Trade jade for {0} coins?"};
// YES and NO in capitals are separate from Yes and No below. Take both answers of a dialog from
// the same pair, or their lettering will not match.
inline constexpr FixedText YES{"YES"};
inline constexpr FixedText NO{"NO"};
inline constexpr FixedText Yes{"Yes"};
inline constexpr FixedText No{"No"};
inline constexpr FixedText Buy{"Buy"};
inline constexpr FixedText QUIT{"Quit"};
inline constexpr FixedText QUIT_GAME_MESSAGE{"Do you want to quit the game?"};
inline constexpr FixedText QUIT_RACE_MESSAGE{"Do you want to quit the race?"};
inline constexpr FixedText DISCONNECTED{"Disconnected"};
// The title that goes with it is MAX_FRIEND_LIMIT_HEADER(), which is a function because it
// contains the limit; this text names no number and can stay a constant.
inline constexpr FixedText MAX_FRIEND_LIMIT_MESSAGE{
    "Manage your friends from Friend center in Main Menu in order to add new friends."};
inline constexpr FixedText NAME_UPDATING{"Updating Name"};
// Adjacent strings are joined with nothing between them. The space after "and" at the end of the
// first one must stay, or the text would read "andtalk".
inline constexpr FixedText ALL_PERMISSION{
    "Tollimo needs permissions to play,\nincluding phone details and\nstorage to save data\nand microphone to hear and "
    "talk."};
inline constexpr FixedText MIC_PERMISSION{"Tollimo needs microphone access to hear you."};
inline constexpr FixedText SHARE_MESSAGE_BATTERY{"Get Golden Battery for Free"};
inline constexpr FixedText No_Internet_Header{"No Internet"};
// The same words are stored once more under registration_requires_an_activr_internet_connection,
// so a change of wording has to be made in both.
inline constexpr FixedText Registration_requires_an_active_internet_connection_{
    "Registration requires an active internet connection."};
inline constexpr FixedText Register{"Register"};
inline constexpr FixedText This_username_cannot_be_changed_once_set__Do_you_wish_to_continue_{
    "This username cannot be changed once set. Do you wish to continue?"};
inline constexpr FixedText This_Facebook_Account_could_not_be_found_messages{
    "This Facebook Account could not be found in our database. Please make sure you have connected your username to "
    "Facebook on your previous device and try again."};
// Takes two arguments, even when both are the same service: Google Play for {0} and {1} gives
// "This Google Play Account" and "connected your username to Google Play".
inline constexpr FixedText Account_not_found_error{
    "This {0} Account could not be found in our database. Please make sure you have connected your username to {1} on "
    "your previous device and try again."};
inline constexpr FixedText Login_failed__Please_try_again_{"Login failed. Please try again."};
inline constexpr FixedText Login_requires_an_active_internet_connection_{
    "Login requires an active internet connection."};
// {0} appears twice but is a single argument, so one service name fills both places.
// Account_not_found_error differs: it numbers its two places apart.
inline constexpr FixedText Your_account_needs_to_be_linked_to_either_Facebook_or_{
    "Your account needs to be linked to either Facebook or {0} to sync your progress. Please login to Facebook or {0} "
    "to your username on your previous device and try again."};
// The service is written into the sentence. The Game Center and Google Play forms below are
// entries of their own, so a new wording has to be made three times.
inline constexpr FixedText
    This_username_is_linked_to_an_existing_Facebook_Account__Please_login_to_the_game_using_Facebook_to_continue_{
        "This username is linked to an existing Facebook Account. Please login to the game using Facebook to "
        "continue."};
inline constexpr FixedText
    This_username_is_linked_to_an_existing_Game_Center_Account__Please_login_to_the_game_using_Game_Center_to_continue_{
        "This username is linked to an existing Game Center Account. Please login to the game using Game Center to "
        "continue."};
// Names no platform and has no place for one, so the same text serves whichever platform the
// account was synced with.
inline constexpr FixedText
    This_account_has_been_synced_with_another_platform__For_cross_platform_syncing_connect_with_Facebook_{
        "This account has been synced with another platform. For cross platform syncing connect with Facebook."};
inline constexpr FixedText
    This_username_is_linked_to_an_existing_Google_Play_Account__Please_login_to_the_game_using_Google_Play_to_continue_{
        "This username is linked to an existing Google Play Account. Please login to the game using Google Play to "
        "continue."};
inline constexpr FixedText Cannot_connect_to_Facebook_without_an_internet_connection_{
    "Cannot connect to Facebook without an internet connection."};
// The general form of the Facebook text above: Game Center for {0} gives "Cannot connect to Game
// Center without an internet connection.".
inline constexpr FixedText Cannot_connect_to__0__without_an_internet_connection_{
    "Cannot connect to {0} without an internet connection."};
// Service names like this one and the next fit the {0} of sentences such as
// Cannot_connect_to__0__without_an_internet_connection_.
inline constexpr FixedText Game_Center{"Game Center"};
inline constexpr FixedText Google_Play{"Google Play"};
inline constexpr FixedText Game_Circle{"Game Circle"};
inline constexpr FixedText To_login_to_Game_Center_switch_to_the_Game_Center_app_and_login_from_there_{
    "To login to Game Center switch to the Game Center app and login from there."};
inline constexpr FixedText Game_Center_is_disabled__Try_logging_in_through_the_Game_Center_app_{
    "Game Center is disabled. Try logging in through the Game Center app?"};
inline constexpr FixedText Open_Game_Center{"Open Game Center"};
inline constexpr FixedText gamecenter_{"gamecenter:"};
inline constexpr FixedText Your_account_has_been_used_on_another_device__Login_again_to_start_playing_{
    "Your account has been used on another device. Login again to start playing."};
inline constexpr FixedText Update{"Update"};
inline constexpr FixedText Can_t_connect{"Can't connect"};
inline constexpr FixedText Facebook{"Facebook"};
inline constexpr FixedText This_Facebook_Id_is_already_associated_with_another_account__Please_login_from_Settings_{
    "This Facebook Id is already associated with another account. Please login from Settings."};
inline constexpr FixedText Facebook_Login_failed_{"Facebook Login failed!"};
inline constexpr FixedText Your_hourly_bonus_was_claimed_successfully_{"Your hourly bonus was claimed successfully!"};
inline constexpr FixedText Ok{"Ok"};
inline constexpr FixedText There_was_an_error_while_claiming_hourly_bonus__Please_try_again_{
    "There was an error while claiming hourly bonus. Please try again."};
inline constexpr FixedText WARNING{"WARNING"};
// {0} takes the service and {1} the user name. Google Play and Player1 give "either Google Play or
// Facebook" and "this username (Player1)"; with the arguments swapped, the player would be named
// as a service.
inline constexpr FixedText LOGOUT_MESSEGE_WITHOUT_SYNCHING{
    "I understand that by NOT syncing my account to either {0} or Facebook and logging out of the game, I will lose "
    "access to my account and hence to all my progress.\nI will not be able to login via this username ({1}) again."};
// The space at the end is needed, because the level has to be appended and has no numbered place:
// 5 gives "This feature unlocks at level 5".
inline constexpr FixedText This_feature_unlocks_at_level_{"This feature unlocks at level "};
// Sends the player to the Game Center app, while the next entry sends them to the settings; the
// caller has to pick the way that works on the device.
inline constexpr FixedText To_logout_from_Game_Center_switch_to_the_Game_Center_app_and_logout_from_there_{
    "To logout from Game Center switch to the Game Center app and logout from there."};
inline constexpr FixedText To_logout_from_Game_Center_switch_to_Settings___GameCenter_{
    "To logout from Game Center switch to Settings > GameCenter."};
inline constexpr FixedText Email_not_configured{"Email not configured"};
inline constexpr FixedText You_need_to_have_Email_configured_on_your_device_{
    "You need to have Email configured on your device."};
inline constexpr FixedText Facebook_Login{"Facebook Login"};
inline constexpr FixedText Some_problem_has_occured_during_installation_{
    "Some problem has occured during installation."};
inline constexpr FixedText This_Gamecenter_Account_has_a_profile_online__Do_you_wish_to_restore_your_progress_{
    "This Gamecenter Account has a profile online. Do you wish to restore your progress?"};
// The wording on the screen differs from the name, so search the strings, not the names, to find
// where a text comes from.
inline constexpr FixedText Weak_network{"Network Issue"};
inline constexpr FixedText Weak_network__Cannot_load_offer_{"Network Issue. Cannot load offer."};
inline constexpr FixedText Okay{"Okay"};
inline constexpr FixedText Connect{"Connect"};
inline constexpr FixedText Cancel{"Cancel"};
// The same text as Game_Center above, held separately: a change to one does not show where the
// other is used.
inline constexpr FixedText GAME_CENTER{"Game Center"};
inline constexpr FixedText Facebook_share_failed{"Facebook Share Failed"};
inline constexpr FixedText There_was_an_error_Please_try_again{"There was an error. Please try again."};
inline constexpr FixedText Tweet_Failed{"Tweet Failed"};
inline constexpr FixedText You_need_to_have_Email_configured_on_your_device_to_Share{
    "You need to have Email configured on your device to Share!"};
inline constexpr FixedText MY_CARDS{"My Cards"};
inline constexpr FixedText SMS_not_available{"SMS not available"};
inline constexpr FixedText You_need_to_have_SMS_available_on_your_device_to_Share{
    "You need to have SMS available on your device to Share"};
inline constexpr FixedText Failed_to_update_Facebook_details_Please_try_again{
    "Failed to update Facebook details. Please try again."};
inline constexpr FixedText UNLOCKS_AT_LEVEL{"Unlocks_at_Level"};
// Message and header have the same words today but are two entries, so either can be reworded
// alone.
inline constexpr FixedText GAME_CLOSED_MESSAGE{"Game Closed"};
inline constexpr FixedText GAME_CLOSED_HEADER{"Game Closed"};
inline constexpr FixedText Error{"Error"};
inline constexpr FixedText Error_while_updating_taunt{"Error while updating Taunt. Please try again."};
inline constexpr FixedText info{"info"};
inline constexpr FixedText League_not_found{"League not found"};
inline constexpr FixedText We_were_unable_to_find_league_Please_try_again_later{
    "We were unable to find league. Please try again later."};
inline constexpr FixedText League_was_not_found_trying_to_fetch_again{"League was not found. Trying to fetch again."};
// In lower case, so that it fits inside a sentence, as in "Saved by golden shield".
inline constexpr FixedText GOLDEN_SHIELD{"golden shield"};
inline constexpr FixedText MY_SHIELD{"my Shield"};
// With GOLDEN_SHIELD for {0}, the first line reads "Ha Ha! Saved by golden shield". {1} falls on
// the second line, directly behind the mark that opens it.
inline constexpr FixedText HA_HA_SAVED_BY_SHIELD{"Ha Ha! Saved by {0} \n^c000C{1}"};
inline constexpr FixedText PLAYER_LEFT_THE_GAME{"{0} has left the Game"};
// {0} opens the sentence here, where a capital is wanted: YOUR_SHIELD gives "Your Shield protected
// you,".
inline constexpr FixedText SHIELD_PROTECTED_YOU{"{0} protected you, \n^c000C{1}"};
inline constexpr FixedText YOUR_SHIELD{"Your Shield"};
inline constexpr FixedText LOGOUT{"Logout"};
inline constexpr FixedText SET_PASSWORD{"Set Password"};
// Logging out in the game does not last in this case, as the next start logs the player in again.
// That is why the way through the settings comes before the question.
inline constexpr FixedText LOG_OUT_MESSAGE_FOR_GAMECENTER_LOGGED_IN{
    "You are logged into Game Center.\nWhen the game restarts, you will be automatically logged back in using Game "
    "Center. To completely log out, please log out of Game Center first via Settings > Game Center\nAre you sure you "
    "want to log out?"};
// Promises that the account can be restored, so it is true only for a player whose account is
// linked to Facebook.
inline constexpr FixedText LOG_OUT_MESSAGE_FOR_FACEBOOK_LOGGED_IN{
    "Once you log out, you will be able to restore your account and progress only by logging back in via your existing "
    "Facebook account.\nAre you sure you want to log out?"};
// Meant for an account that is synced to neither service, whatever the name suggests: it announces
// the loss of all progress. {0} takes the service other than Facebook, so Google Play gives
// "either Google Play or Facebook".
inline constexpr FixedText LOG_OUT_MESSAGE_FOR_FACEBOOK_OR_OTHER_LOGGEDIN{
    "Your account is not synced to either {0} or Facebook. Once you log out, you will lose this account and all "
    "progress associated with this account.\nYou will NOT be able to gain access to this username again.\nAre you sure "
    "you want to log out?"};
// The same promise as for Facebook, with Google Play written in, so there is no place to fill.
inline constexpr FixedText LOG_OUT_MESSAGE_GOOGLE_PLAY_LOGGEDIN{
    "Once you log out, you will be able to restore your account and progress only by logging back in via your existing "
    "Google Play account.\nAre you sure you want to log out?"};
inline constexpr FixedText View_Offer{"View Offer"};
inline constexpr FixedText Race_Now{"Race Now"};
inline constexpr FixedText Unlock_character_first{"Unlock {0} First"};
inline constexpr FixedText SELECT{"SELECT"};
inline constexpr FixedText SELECTED{"SELECTED"};
inline constexpr FixedText Updating_Costume{"Updating Costume..."};
inline constexpr FixedText Updating_taunt{"Updating Taunt..."};
// {0} takes the service offered besides Facebook. The line break after "OR" sets the two ways
// apart.
inline constexpr FixedText Enter_old_user_name_login_to_fb_or_provider{
    "Enter your old username OR\nconnect with Facebook or {0} to restore your progress"};
inline constexpr FixedText Logged_In{"Logged In"};
inline constexpr FixedText Login_to_Google_play{"Login to GooglePlay"};
// {0} takes the player's name: Player1 gives "Hey Player1, welcome back!".
inline constexpr FixedText Hey_user_welcome_back{"Hey {0}, welcome back!"};
inline constexpr FixedText Continue{"Continue"};
// {0} takes the service, not the user name: Facebook gives "This Facebook Id is now", and the rest
// goes on the next line.
inline constexpr FixedText This_id_is_now_linked_with_your_username{"This {0} Id is now\nlinked with your username"};
inline constexpr FixedText Lets_play_a_practice_race_before_we_unlock_online_races{
    "Lets play a Practice Race before we unlock Online Races."};
inline constexpr FixedText Lets_play_one_more_practice_race_to_unlock_online_races{
    "Lets play one more Practice Race to unlock Online Races."};
inline constexpr FixedText registration_requires_an_activr_internet_connection{
    "Registration requires an active internet connection."};
inline constexpr FixedText checking_username{"Checking username"};
inline constexpr FixedText Slow_connection_please_wait{"Slow connection. Please wait.."};
inline constexpr FixedText Could_not_register_try_again_{"Could not register! Please try again."};
inline constexpr FixedText Registring_user_name{"Registering username"};
// {0} takes the name that was refused. The two line breaks in a row leave an empty line before the
// hint.
inline constexpr FixedText Username_unavailable_tap_for_suggestions{"{0} unavailable!\n\nTap above for a suggestion"};
inline constexpr FixedText You_have_logged_out{"You have logged out!"};
inline constexpr FixedText Login_Failed{"Login failed!"};
inline constexpr FixedText Player_doesnot_exist{"{0} does not exist!"};
inline constexpr FixedText Could_not_find_player_please_try_gain{"Could not find player! Please try again."};
inline constexpr FixedText Free{"FREE"};
inline constexpr FixedText Done{"Done"};
inline constexpr FixedText View{"View"};
// {0} takes the day as the player counts it, because it is shown unchanged: 3 gives "Day 3
// Reward".
inline constexpr FixedText Day_count_reward{"Day {0} Reward"};
inline constexpr FixedText App_not_supported_message{
    "This app does not support {0}.\nWe can not guarantee a satisfying game experience on this device."};
// The line break is placed by hand, here and in the next two texts, so a longer wording may need
// it moved.
inline constexpr FixedText CoinTutorialMessage{
    "You earn coins for winning races.\nUse them with the spinner to win amazing prizes"};
inline constexpr FixedText TrophiesTutorialMessage{
    "You also earn trophies when you win\nWin more to move up the leaderboards"};
inline constexpr FixedText FirstTimeSpinTutorialMessage{"Spin for a chance to win\nyour favourite character"};
// This text and the three after it speak in the first person, as the character would; a new one
// beside them should keep that voice.
inline constexpr FixedText SleepCompleteMessage{"I'm awake.Turn on the lights!"};
inline constexpr FixedText HungryMessage{"I'm so hungry! Please feed me!"};
inline constexpr FixedText BathMessage{"I need a bath!"};
inline constexpr FixedText SleepyMessage{"I'm sleepy!Put me to sleep"};
inline constexpr FixedText EnergyRefilledMessage{"Energy is full! Let's Play!"};
inline constexpr FixedText FreeMysteryboxMessage{"Your free mystery box is available!Get it now!"};
inline constexpr FixedText CONNECTING_MESSAGE{"Connecting to Google Play..."};
// Says that no money was taken, so it is true only for a purchase that failed before the charge.
inline constexpr FixedText PURCHASE_FAILED_MESSAGE{
    "There was an error completing your transaction. You have not been charged. Please try again later."};

// In English and in Hinglish.
inline constexpr FixedText HIT{"hit", "Jhatka!"};
// HIT and SHOT differ in English but share one Hinglish word, so the Hinglish text does not tell
// the two apart.
inline constexpr FixedText SHOT{"shot", "Jhatka!"};
// {0} takes the verb and {1} the opponent. Hinglish uses them in the other order, which the
// numbers make possible: HIT and Player1 give "You hit Player1" or "Tumne Player1 ko duzi
// Jhatka!", from the same arguments.
inline constexpr FixedText YOU_VERB_OPPONENT{"You {0} {1}", "Tumne {1} ko duzi {0}"};
// Here {0} is the opponent and {1} the verb, the reverse of YOU_VERB_OPPONENT, so the two entries
// cannot share one list of arguments.
inline constexpr FixedText OPPONENT_VERB_YOU{"{0} {1} you", "{0} ne tumhe duzi {1}"};
// The arguments are the doer, the verb and the target: Player1, hit and Player2 give "Player1 hit
// Player2". The Hinglish text puts {2} before {1}.
inline constexpr FixedText PLAYER_VERB_PLAYER{"{0} {1} {2}", "{0} ne {2} ko duzi {1}"};
// {2:0.0} shows the distance with one decimal, so 12.34 reads "12.3m". It has to be passed as a
// number for that, not as a finished text.
inline constexpr FixedText PLAYER1_SENT_2_DISTANCE_BACK_PORTAL{"{0} sent {1} {2:0.0}m back using a portal",
                                                               "{0} ne {1} ko {2:0.0}m pichhe bheja"};
// With "You" written in, the distance moves up to {1}, and {0} is the player who was sent back.
inline constexpr FixedText YOU_SENT_OPPONENT_DISTANCE_BACK_PORTAL{"You sent {0} {1:0.0}m back using a portal",
                                                                  "Tumne {0} ko {1:0.0}m pichhe bheja"};
// {0} is now the one who did the sending. Using this entry in place of the one above would turn
// the event round without any error.
inline constexpr FixedText OPPONENT_SENT_YOU_DISTANCE_BACK_PORTAL{"{0} sent you {1:0.0}m back using a portal",
                                                                  "{0} ne tumhe {1:0.0}m pichhe bheja"};
// The doer is the one argument; YOU_SLOWED_TIME has no place at all, since "You" is part of its
// wording.
inline constexpr FixedText OPPONENT_SLOWED_TIME{"{0} slowed down time", "{0} ne time rok duzi"};
inline constexpr FixedText YOU_SLOWED_TIME{"You slowed down time", "Tumne time rok duzi."};
inline constexpr FixedText OPPONENT_PUNCHED_YOU_AWAY{"{0} punched You away", "{0} ne tumhe duzi dhakka!"};
// {0} is the player who was punched, while in OPPONENT_PUNCHED_YOU_AWAY it is the one who punched.
inline constexpr FixedText YOU_PUNCHED_OPPONENT_AWAY{"You punched {0} away", "Tumne {0} ko duzi dhakka!"};
// The doer comes first and the target second, in both languages: Player1 and Player2 give "Player1
// punched Player2 away".
inline constexpr FixedText PLAYER1_PUNCHED_2_AWAY{"{0} punched {1} away", "{0} ne {1} ko duzi dhakka!"};

// A function, not a FixedText, because the limit comes from GameConfig and is filled in when it is
// called. Callers write it like an entry, but have no place left to fill.
std::string MAX_FRIEND_LIMIT_HEADER();

}  // namespace tollimo::GameMessages
