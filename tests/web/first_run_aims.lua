-- Prints where the first run asks to be tapped, and how long after the previous tap each point comes, for the browser
-- test that plays the real page by touch. Places run from 0 to 1 from the bottom left.
local tutorial = require("tutorial")

launch()
local since, count = now(), 0
-- Each point is shot as the page should look when it is tapped, to compare with the browser test's shots.
local function point(what, x, y)
  count = count + 1
  shot(string.format("%02d_%s", count, what))
  print(string.format("point %s %.4f %.4f %.2f", what, x, y, now() - since))
  since = now()
end

tutorial.follow(20, function() point("pointer", x_of("TutorialPointer/Aim"), y_of("TutorialPointer/Aim")) end)
wait(1)
assert(visible("NamePopup"))
point("name", x_of("NamePopup/NameDoneButton"), y_of("NamePopup/NameDoneButton"))
type_text("Asha")
tap("NamePopup/NameDoneButton")
wait(1)
point("permissions", x_of("NotificationPopup/OkButton"), y_of("NotificationPopup/OkButton"))
tap("NotificationPopup/OkButton")
tutorial.assert_at_home()
quit()
