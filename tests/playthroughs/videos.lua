-- Videos refill energy and coins: once when watched, not at all when skipped, and not without a network.
skip_first_run()
set_saved("energy", 0)
set_saved("sleep", 0.1)
launch()
wait(4)

local function run_out_of_energy()
  set_saved("energy", 0)
  tap("IEP-102")
  wait(0.5)
end

local function dismiss(message)
  wait_until(function() return visible("DialogText") end, 1)
  assert(text("DialogText") == message, text("DialogText"))
  tap_when_ready("DialogButton0")
  wait(0.5)
  assert(not visible("SystemDialog"), "one alert is enough")
end

-- The back key declines the offer.
run_out_of_energy()
assert(not visible("PlayIcon"))
film("offer", 2)
assert(visible("PlayIcon") and text("VideoPopup/Header") == "Tollimo is tired!")
shot("offer_ready")
back()
assert(not visible("VideoPopup") and published("//lowenergy/popup_closed") == 1)

-- Watched. Nothing reaches the game meanwhile.
run_out_of_energy()
tap("VideoPopup/PlayButton")
wait(2.5)
back()
shot("ad")
assert(text("Countdown") == "3" and saved("energy") == 0 and not can_tap("KitchenButton"))
wait(6)
assert(not visible("AdScreen") and not visible("AlertPopup") and saved("energy") > 0)
assert(published("//lowenergy/enery_fill_success") == 1 and saved("v_start") == 1 and saved("v_finish") == 1)

-- Skipped. One of the networks reports only that its video closed, and then nothing is said.
run_out_of_energy()
tap("VideoPopup/PlayButton")
wait(1)
tap("SkipAdButton")
wait(0.5)
assert(not visible("AdScreen") and saved("energy") == 0 and saved("v_finish") == 1)
if visible("SystemDialog") then dismiss("You need to watch the entire video.") end

-- The network goes while the offer is up, and then there is no offer.
run_out_of_energy()
settings('{"online": false}')
tap("VideoPopup/PlayButton")
dismiss("Please check the internet connection and try again.")
run_out_of_energy()
assert(not visible("VideoPopup") and text("StartupPopup/Header") == "Out of Energy")
tap("StartupPopup/PositiveButton")
settings('{"online": true}')

-- A grown-up lets a video pay for the sleep potion. The offer waits for the network to come back.
set_saved("coins", 0)
for _, button in ipairs({"KitchenButton", "BedroomButton"}) do
  tap(button)
  wait(0.5)
end
tap("PotionButton")
require("parent").answer_gate()
wait(1)
shot("coin_offer")
settings('{"online": false}')
tap("AlertPopup/PositiveButton")
dismiss("Please check the internet connection and try again.")
settings('{"online": true}')
tap("AlertPopup/PositiveButton")
wait(6)
assert(published("//lesscoin/fill_success") == 1 and saved("IEP-401_USED") == 1 and not visible("AlertPopup"))
quit()
