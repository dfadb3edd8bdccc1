-- A trip to each of the four places, until the coins run out.
skip_first_run()
set_saved("coins", 239)
launch()

local function open_list()
  tap_when_ready("TravelButton")
  wait(1)
end

open_list()
shot("places")
back()
wait(0.5)
assert(not visible("TravelPopup"))

-- Only the close button brings an interstitial, which pays nothing, and ends by itself or is skipped.
local function close_into_ad()
  tap("CloseButton")
  wait(1)
  assert(text("AdTitle") == "Simulated ad" and not can_tap("KitchenButton"))
end
local leave = {
  TajMahal = function() tap("LivingroomButton") end,
  Eiffel = function() close_into_ad() shot("interstitial") wait(4) end,
  Pisa = function() close_into_ad() tap("SkipAdButton") end,
  Egypt = function() tap("LivingroomButton") end,
}

local coins = 239
for _, trip in ipairs({{"IET-101", "TajMahal", 40}, {"IET-102", "Eiffel", 50}, {"IET-103", "Pisa", 50}, {"IET-104", "Egypt", 60}}) do
  local id, place, fare = table.unpack(trip)
  open_list()
  tap(id)
  if place == "Egypt" then film("arrival", 1.5, 6) end
  wait(4)
  coins = coins - fare
  assert(room() == "Travel" and picture("BG") == "Bg_" .. place and saved("coins") == coins, place)
  assert(not visible("TravelPopup") and can_tap("LearnButton"))
  shot(place)
  leave[place]()
  wait(1)
  assert(room() == "LivingRoom" and not visible("AdScreen") and can_tap("KitchenButton"), place)
end

-- One coin short of the Taj Mahal.
open_list()
tap("IET-101")
wait(1)
assert(room() == "LivingRoom" and saved("coins") == 39 and visible("ParentalGate"))
quit()
