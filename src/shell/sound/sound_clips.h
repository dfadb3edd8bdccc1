/*
 * Gives the keys by which SoundManager finds a clip. BuildSoundManager fills its list from the
 * .ogg files among the sounds and uses each file's name as the key, so a value here must match a
 * file name without its extension. A value that matches none raises no error: the clip is null and
 * nothing plays.
 */
#pragma once

/// The names of the sounds that the game asks the sound manager for.
namespace tollimo::SoundClips {

inline constexpr char Laugh[] = "Laugh";
inline constexpr char CameraClick[] = "CameraClick";
inline constexpr char Burp[] = "Burp";
inline constexpr char Yawn[] = "Yawn";
// The value is what gets looked up, not the constant's name, so this one needs
// assets/sounds/Lamp.ogg.
inline constexpr char LampSwitch[] = "Lamp";
inline constexpr char Shower[] = "Shower";
// The name does not make it loop: that is up to the flag given to PlayBGSound or to the song form
// of PlaySound.
inline constexpr char ShowerLoop[] = "ShowerLoop";
inline constexpr char Teleport[] = "Teleport";
inline constexpr char MenuSlide[] = "MenuSlide";
inline constexpr char ButtonTap[] = "ButtonTap";
// PlayAudio plays this for the trigger "GetHit".
inline constexpr char Punch[] = "Punch";
inline constexpr char BoxOpen[] = "BoxOpen";
inline constexpr char MysteryBoxTap[] = "BoxTap";
inline constexpr char Full1[] = "Full1";
inline constexpr char ShowTeeth[] = "Teeth";
inline constexpr char Tasty[] = "Tasty";
inline constexpr char Sigh[] = "Sigh";
inline constexpr char Dont[] = "Dont";
inline constexpr char FeedMe[] = "FeedMe";
// PlayAudio ties this to the trigger "LeftLeg" and Ouch2 to "RightLeg"; Ouch3 has no trigger
// there.
inline constexpr char Ouch1[] = "Ouch1";
inline constexpr char Ouch2[] = "Ouch2";
inline constexpr char Ouch3[] = "Ouch3";
inline constexpr char Ew[] = "Ew";
inline constexpr char Coins[] = "Coins";
inline constexpr char Flex[] = "Flex";
inline constexpr char Point[] = "Point";
inline constexpr char TimeSpeed[] = "TimeSpeed";
inline constexpr char RainRain[] = "RainRain";
inline constexpr char Splash[] = "Splash";
inline constexpr char Frog[] = "Frog";
inline constexpr char Duck[] = "Duck";
inline constexpr char RainLoop[] = "RainLoop";
inline constexpr char Tollimo[] = "Tollimo";
inline constexpr char DogNote[] = "DogNote";
inline constexpr char CatNote[] = "CatNote";
inline constexpr char FrogNote[] = "FrogNote";
inline constexpr char DuckNote[] = "DuckNote";
inline constexpr char ChickNote[] = "ChickNote";
inline constexpr char BallHit[] = "BallHit";
inline constexpr char GiftOpen[] = "GiftOpen";
inline constexpr char GiftAppear[] = "GiftAppear";
inline constexpr char Whistle[] = "Whistle";
inline constexpr char Phew[] = "Phew";
inline constexpr char BaseAdded[] = "BaseAdded";
inline constexpr char ToppingAdded[] = "ToppingAdded";
inline constexpr char DecoAdded[] = "DecoAdded";
inline constexpr char FireworkLoop[] = "FireworkLoop";
inline constexpr char JingleBell[] = "JingleBell";
// StartMenuMusic plays this at a quarter of full volume, on the source that songs and effects use
// too.
inline constexpr char MenuMusic[] = "MenuMusic";
inline constexpr char DecoBall[] = "DecoBall";
inline constexpr char DecoBell[] = "DecoBell";
inline constexpr char DecoGift[] = "DecoGift";
inline constexpr char DecoTopper[] = "DecoTopper";
inline constexpr char DecoSpl[] = "DecoSpl";
inline constexpr char DecoLight[] = "DecoLight";
inline constexpr char PartyPopper[] = "PartyPopper";

}  // namespace tollimo::SoundClips
