-- Every room, and every popup that a child or a parent can open, with a screenshot of each. The benchmark times it.
-- WIDTH in the environment sets the width of the window.
local festival, parent = require("festival"), require("parent")
window_width(os.getenv("WIDTH") or 720)
for _, need in ipairs{"feed", "clean", "sleep", "play"} do set_saved(need, 0.6) end
festival.launch()

local count = 0
local function look(name, after)
  wait(after or 1.2)
  count = count + 1
  shot(("%02d_%s"):format(count, name))
end
local function open(button, name, after)
  set_saved("energy", 60)
  tap_when_ready(button)
  look(name, after)
end
local function leave(button)
  if button then tap(button) else back() end
  wait(0.7)
end
local function go_home()
  for _ = 1, 5 do
    leave()
    if can_tap("KitchenButton") then return end
  end
  error("still in " .. room())
end
local function peek(button, name, after)
  open(button, name, after)
  leave()
end

look("living_room")
open("Ipod", "dance", 3)
peek("MoreSongButton", "song_store")
peek("CoinStoreButton", "coins")
back()
look("exit")
leave()
open("RewardButton", "mystery_boxes", 3)
open("Box1", "prize", 5.5)
leave()
peek("RewardButton", "box_timer")
set_saved("energy", 0)
tap("IEP-102")
look("tired", 3)
open("VideoPopup/PlayButton", "video", 2)
wait(6)

open("SettingsButton", "fold_out")
open("GameSettingsButton", "gate")
parent.answer_gate()
look("settings")
peek("LanguageButton", "language")
peek("FAQButton", "questions")
peek("CreditsButton", "credits", 3)
tap("RateUsButton")
parent.answer_gate()
look("rate_us")
leave()
leave()

open("KitchenButton", "kitchen")
set_saved("XP", 75)
open("IGF-001", "milk", 2.5)
wait_until(function() return visible("LevelUpPanel") end)
look("level_up", 2)
go_home()
open("WashroomButton", "washroom")
open("IGF-008", "bath", 3)
open("BedroomButton", "bedroom", 2)
open("LampToggle", "asleep", 4)
open("NurseryButton", "nursery")
open("Nursery/IEP-312", "farm_song", 12)
open("MusicRoomButton", "music_room")
open("PlaySongButton", "piano_song", 2)
open("XylophoneButton", "xylophone")
leave("MusicRoom/CloseButton")

open("WardRobeButton", "wardrobe")
for number = 2, 8 do open("IGC-00" .. number, "outfit") end
peek("FreeButton", "gift")
open("ThemesButton", "themes")
leave("HomeButton")
open("TravelButton", "places")
open("IET-101", "travel", 3)
open("LearnButton", "lesson", 6)
leave("LivingroomButton")

peek("GameRoomButton", "games")
for _, visit in ipairs{
  {"IEP-110", "rain"}, {"IEP-111", "birthday", "ICD-002"}, {"IEP-112", "playground", "LaunchButton"},
  {"IEP-113", "holi", "HoliRoom/Pichkari"}, {"IEP-114", "diwali", "AnarButton"}, {"IEP-115", "christmas", "ITD-001"},
  {"IEP-116", "new_year", "CountdownButton"}, {"IEP-117", "republic_day", "JetButton"},
} do
  local card, name, treat = table.unpack(visit)
  festival.find_card(card)
  open("GamePopup/" .. card, name, 3)
  if treat then open(treat, name, 5) end
  go_home()
end

festival.enter("IEP-117", "Republic")
open("QuizButton", "quiz", 2)
quit()
