-- Played with --packs. A popup opened before the pack of its pictures has come waits behind Tollimo's loading picture
-- and then shows itself whole (the first run); with the network cut, it says so in a picture, closes, and the game
-- stays where it was, until the network is back (the second); and so does the ad that a trip ends on (the third).
local festival = require("festival")
festival.launch()

if run == 3 then
  -- The trip's pictures come; the ad's card, with the popups', has not when the network goes. Nothing is drawn
  -- without it: the ad is not played, the game says so, and the child is at home again.
  tap_when_ready("TravelButton")
  wait_until(function() return can_tap("IET-102") end, 5)
  tap("IET-102")
  wait_until(function() return room() == "Travel" and can_tap("CloseButton") end, 10)
  cut_network()
  tap("CloseButton")
  wait(0.5)
  assert(not visible("AdScreen") and visible("DownloadPopup") and room() == "LivingRoom")
  shot("ad_unreachable")
  tap("DownloadPopup/PositiveButton")
  wait(0.5)
  assert(can_tap("KitchenButton") and not visible("AdScreen"))
  quit()
  return
end

-- Both fill in their cards a moment after they open, from packs that the house does not bring.
local popups = {
  {button = "GameRoomButton", popup = "GamePopup"},
  {button = "TravelButton", popup = "TravelPopup"},
}

local function close(each)
  back()
  wait(0.5)
  assert(not visible(each.popup), each.popup)
  festival.expect_home()
end

for _, each in ipairs(popups) do
  if run == 1 then
    tap(each.button)
    wait(0.3)
    assert(visible("LoadingScreen") and not can_tap("KitchenButton"), each.popup)
    shot(each.popup .. "_waiting")
    wait_until(function() return not visible("LoadingScreen") end, 5)
    assert(visible(each.popup) and room() == "LivingRoom" and not visible("DownloadPopup"), each.popup)
    shot(each.popup)
    close(each)
  else
    cut_network()
    tap(each.button)
    wait(0.5)
    assert(visible("DownloadPopup") and text("DownloadPopup/TextLabel") == "Check your internet connection", each.popup)
    assert(not visible(each.popup) and not visible("LoadingScreen") and room() == "LivingRoom", each.popup)
    shot(each.popup .. "_unreachable")
    tap("DownloadPopup/PositiveButton")
    wait(0.5)
    festival.expect_home()

    mend_network()
    tap(each.button)
    wait_until(function() return visible(each.popup) and not visible("LoadingScreen") end, 5)
    wait(1)
    assert(visible(each.popup) and not visible("LoadingScreen") and not visible("DownloadPopup"), each.popup)
    close(each)
  end
end
restart()
