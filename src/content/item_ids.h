/*
 * Names element ids as string constants, so that code can single out an item, game, theme,
 * location or collectible. The texts have to match the ids in the content lists, because lookups
 * such as GetGameElementById go by the text. The groups overlap: an id can stand in two of them,
 * even under different names. The constants are char arrays, so == between two of them compares
 * addresses; one side has to be a std::string or std::string_view for the text to count.
 */
#pragma once

namespace tollimo {

/// The element ids that the game's code names. An id is "I", two letters for the family, a dash and three digits.

namespace DailyItemTypes {
inline constexpr char Milk[] = "IGF-001";
inline constexpr char Biscuit[] = "IGF-002";
inline constexpr char Sandwich[] = "IGF-003";
inline constexpr char Donut[] = "IGF-004";
inline constexpr char Cake[] = "IGF-005";
inline constexpr char Chocolate[] = "IGF-006";
inline constexpr char Toothpaste[] = "IGF-007";
inline constexpr char Soap[] = "IGF-008";
inline constexpr char Shampoo[] = "IGF-009";
inline constexpr char Dolly[] = "IGF-010";
inline constexpr char Chocobar[] = "IGF-011";
inline constexpr char Cone[] = "IGF-012";
// The IEP numbers here run in blocks, 101 to 112, 201 to 203, 301 to 317 and 401, with this one
// apart. The family letters alone do not mark an id of this list: GameItemTypes has IEP-113, which
// is not in it.
inline constexpr char TollimoDance[] = "IEP-004";
inline constexpr char Bubble[] = "IEP-101";
inline constexpr char Whistle[] = "IEP-102";
// Not the id of GameItemTypes::Football, which is IEP-112 and so equals FootballGame below.
inline constexpr char Football[] = "IEP-103";
inline constexpr char Cricket[] = "IEP-104";
inline constexpr char Pickari[] = "IEP-105";
inline constexpr char Balloon[] = "IEP-106";
inline constexpr char TNT[] = "IEP-107";
inline constexpr char PunchBox[] = "IEP-108";
inline constexpr char WhistleBomb[] = "IEP-109";
inline constexpr char Rain[] = "IEP-110";
inline constexpr char Birthday[] = "IEP-111";
inline constexpr char FootballGame[] = "IEP-112";
inline constexpr char MusicTollimo[] = "IEP-201";
inline constexpr char MusicTwinkle[] = "IEP-202";
inline constexpr char MusicBirthday[] = "IEP-203";
inline constexpr char NurseryTwinkle[] = "IEP-301";
inline constexpr char NurseryItsy[] = "IEP-302";
inline constexpr char NurseryBaBa[] = "IEP-303";
// The four Learn123 ids, 304 to 307, lie between nursery ids, so a range of numbers does not
// separate the two kinds.
inline constexpr char Learn123Eng[] = "IEP-304";
inline constexpr char Learn123Hindi[] = "IEP-305";
inline constexpr char Learn123French[] = "IEP-306";
inline constexpr char Learn123Italian[] = "IEP-307";
inline constexpr char NurseryLondon[] = "IEP-308";
inline constexpr char NurseryMulberry[] = "IEP-309";
inline constexpr char NurseryOneTwo[] = "IEP-310";
inline constexpr char NurseryABC[] = "IEP-311";
inline constexpr char NurseryOldMcd[] = "IEP-312";
inline constexpr char NurseryRowRow[] = "IEP-313";
inline constexpr char NurseryMonkey[] = "IEP-314";
inline constexpr char NurseryMary[] = "IEP-315";
inline constexpr char NurseryFinger[] = "IEP-316";
inline constexpr char NurseryHead[] = "IEP-317";
inline constexpr char SleepPower[] = "IEP-401";
inline constexpr char Sparkler[] = "IDP-001";
inline constexpr char Rocket[] = "IDP-002";
inline constexpr char Anar[] = "IDP-003";
inline constexpr char NewYrCountDown[] = "INP-001";
inline constexpr char NewYrCountDance[] = "INP-002";
inline constexpr char RepublicDrums[] = "INP-003";
inline constexpr char RepublicJets[] = "INP-004";
inline constexpr char PlaylistDance[] = "IPP-001";
inline constexpr char PlaylistRhyme[] = "IPP-002";
inline constexpr char PlaylistMusic[] = "IPP-003";
}  // namespace DailyItemTypes

/// The games and festival rooms of the games popup.
namespace GameItemTypes {
// The first three ids are in DailyItemTypes too, the third under the name FootballGame. The
// others, 113 to 117, are named only in this group.
inline constexpr char Rain[] = "IEP-110";
inline constexpr char Birthday[] = "IEP-111";
inline constexpr char Football[] = "IEP-112";
inline constexpr char Holi[] = "IEP-113";
inline constexpr char Diwali[] = "IEP-114";
inline constexpr char Xmas[] = "IEP-115";
inline constexpr char NewYear[] = "IEP-116";
inline constexpr char Republic[] = "IEP-117";
}  // namespace GameItemTypes

/// What the need-action table lists besides daily items.
namespace ActionItemIds {
inline constexpr char Sleep[] = "IGS-001";
inline constexpr char DanceTouch[] = "IGP-001";
inline constexpr char OtherTouch[] = "IGP-002";
}  // namespace ActionItemIds

namespace GameThemeType {
inline constexpr char DefaultTheme[] = "IET-001";
inline constexpr char HoliTheme[] = "IET-002";
inline constexpr char RoyalTheme[] = "IET-003";
inline constexpr char CricketTheme[] = "IET-004";
}  // namespace GameThemeType

namespace TravelLocationName {
// Locations share the IET family with the themes and differ in the number alone: 101 to 104 here,
// 001 to 004 there.
inline constexpr char Taj[] = "IET-101";
inline constexpr char Eiffel[] = "IET-102";
inline constexpr char Pisa[] = "IET-103";
inline constexpr char Egypt[] = "IET-104";
}  // namespace TravelLocationName

namespace CollectibleTypes {
inline constexpr char SantaHat[] = "IRP-001";
inline constexpr char CricketBat[] = "IRP-002";
inline constexpr char Star[] = "IRP-003";
}  // namespace CollectibleTypes

}  // namespace tollimo
