-- Skip works during the entrance, and at every step both before its action and while that is playing.
local tutorial = require("tutorial")
local taps = run - 2

if run > 1 then set_saved("tutorial_show", 1) end
launch()
if taps >= 0 then
  -- Every second tap starts a step's action; those between go to the next room.
  assert(tutorial.follow(taps - taps % 2) == taps - taps % 2)
  if taps % 2 == 1 then tutorial.tap_where_pointed() end
end

tap("SkipButton")
tap_when_ready("NotificationPopup/OkButton")
tutorial.assert_at_home()
wait(8)
assert(not visible("TutorialBubble") and not visible("NamePopup") and can_tap("Laugh"))
if taps < 11 then restart() end
quit()
