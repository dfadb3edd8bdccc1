-- The settings screen: its switches last, its sub-panels work, and every way out of the game is behind the gate.
local parent = require("parent")
if run == 1 then skip_first_run() end
launch()
wait(1)
parent.open_settings()
assert(published("//settings/music_tap") + published("//settings/sound_tap") == 0 and not can_tap("KitchenButton"))

local function switched_off() return visible("BGMusicButton/Off"), visible("SoundFXButton/Off") end
local function open(button)
  tap(button)
  wait(0.5)
end
local function close() open("GameSettingsPanel/CloseButton") end

local music_off, sound_off = switched_off()
assert(music_off == (run ~= 2) and sound_off == (run == 2))
assert(text("LanguageButton") == (run == 1 and "English" or "Hinglish"))
if run == 3 then return end
open("BGMusicButton")
open("SoundFXButton")
assert(published("//settings/music_tap") == 1 and published("//settings/sound_tap") == 1)
if run == 2 then restart() end
shot("settings")

open("LanguageButton")
open("EnglishButton")
assert(visible("EnglishButton/Tick") and published("//settings/language_selected") == 0)
open("HinglishButton")
shot("language")
assert(not visible("EnglishButton/Tick") and published("//settings/language_selected") == 1)
close()
assert(text("LanguageButton") == "Hinglish")

open("FAQButton")
shot("questions")
assert(text("GameSettingsPanel/Header") == "FAQ")
local y = y_of("FAQScroll/Table")
stroke(0.5, 0.3, 0.5, 0.7)
assert(y_of("FAQScroll/Table") > y + 0.2)
back()

local function rolled_in(seconds)
  local from = y_of("CreditsLabel")
  wait(seconds)
  return y_of("CreditsLabel") - from
end
open("CreditsButton")
shot("credits")
assert(rolled_in(2) > 0.05)
stroke(0.5, 0.6, 0.5, 0.62, 1)
wait(2)
assert(rolled_in(1) == 0, "a drag stops the roll")
close()
open("CreditsButton")
assert(rolled_in(35) > 1.7 and rolled_in(1) == 0)
shot("credits_end")
open("CreditsCloseButton")
assert(text("GameSettingsPanel/Header") == "SETTINGS")

for _, button in ipairs{"TermsLink", "ContactUsButton", "RateUsButton", "GameSettingsPanel/ConnectButton"} do
  open(button)
  assert(visible("ParentalGate"), button)
  back()
  assert(not visible("SystemDialog") and not visible("RateUsPopup"), button)
end
tap("ContactUsButton")
parent.answer_gate()
assert(parent.dismiss_dialog():match("support@"))
tap("RateUsButton")
parent.answer_gate()
wait(0.6)
shot("rate_us")
tap("RateButton")
assert(parent.dismiss_dialog():match("store") and saved("is_rated_app") == 1 and not visible("UITollimo"))

close()
assert(not visible("GameSettingsPanel") and visible("SoundOffImage") and published("//settings/close_tap") == 1)
restart()
