-- Tickle, poke and talk to Tollimo, and knock him over, until the play has earned a level.
local child = require("child")
skip_first_run()
for _, need in ipairs({"feed", "clean", "sleep"}) do set_saved(need, 0.95) end
set_saved("XP", 20)
launch()
wait(4)

speak("Teeth")
film("repeat_after_me", 5)

for _, zone in ipairs({"Laugh", "LeftLeg", "RightLeg", "LeftHand"}) do
  tap(zone)
  film(zone, 2)
end
assert(saved("XP") > 20 and published("//player/laugh_tap") == 1)

for _ = 1, 3 do
  tap("GetHit")
  wait(1.5)
end
film("knocked_over", 5)
wait(4)

local coins = saved("coins")
child.laugh_until(80)
wait_until(function() return visible("LevelUpPanel") end, 5)
wait(1.5)
shot("level_up_panel")
assert(text("LevelUpPanel/LevelLabel") == "2" and saved("coins") == coins + 100)
tap("LevelUpPanel/CloseButton")
assert(room() == "Birthday")
quit()
