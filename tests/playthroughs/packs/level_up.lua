-- Played with --packs. Level 3 shows the outfit that it unlocks, whose picture comes with the wardrobe: the panel
-- waits for it behind the loading picture and then shows itself whole, and its closing leads on to the party (the
-- first run); with the network cut, the game says so, the level's coins are the child's all the same, and the party
-- that the panel leads on to is asked for as its closing would have (the second).
local child = require("child")
skip_first_run()
for _, need in ipairs({"feed", "clean", "sleep"}) do set_saved(need, 0.95) end
set_saved("XP", 190)
launch()
wait(4)
if run == 2 then cut_network() end

local coins = saved("coins")
child.laugh_until(200)

if run == 1 then
  wait_until(function() return visible("LevelUpPanel") end, 5)
  assert(visible("LoadingScreen"), "drawn before its outfit came")
  shot("waiting")
  wait_until(function() return not visible("LoadingScreen") end, 5)
  assert(visible("LevelUpPanel") and visible("LevelUpPanel/UnlockedCharacter") and not visible("DownloadPopup"))
  assert(picture("LevelUpPanel/UnlockedCharacter") ~= "")
  wait(1.5)
  shot("level_up_panel")
  assert(text("LevelUpPanel/LevelLabel") == "3" and saved("coins") == coins + 120)
  tap("LevelUpPanel/CloseButton")
  wait_until(function() return room() == "Birthday" end, 5)
  restart()
else
  wait_until(function() return visible("DownloadPopup") end, 5)
  assert(text("DownloadPopup/TextLabel") == "Check your internet connection")
  assert(not visible("LevelUpPanel") and saved("coins") == coins + 120)
  shot("unreachable")
  tap("DownloadPopup/PositiveButton")
  wait(0.5)
  assert(room() == "LivingRoom" and can_tap("KitchenButton"), room())
  quit()
end
