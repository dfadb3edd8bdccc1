-- A parent shares the game and a picture of Tollimo, twice each in one run, and then with no network.
local parent = require("parent")
local SHEET = "Share (simulated)"
skip_first_run()
launch()
wait(4)

parent.tap_in_fold_out("ScreenshotButton")
parent.answer_gate(true)
wait(1)
assert(not visible("SystemDialog") and published("//home/screenshot_tap") == 0)

local function share(button, words)
  parent.tap_in_fold_out(button)
  parent.answer_gate()
  wait(0.6)
  shot(button)
  assert(visible("DialogPicture") and text("DialogText"):find(words, 1, true))
  parent.answer_dialog(SHEET)
end

for _ = 1, 2 do
  share("ShareButton", "Get the Game: https://")
  share("ScreenshotButton", "Download the game")
end
assert(published("//home/screenshot_tap") == 2)

-- A link needs the network, and a picture does not.
settings('{"online": false}')
parent.tap_in_fold_out("ShareButton")
shot("fold_out")
parent.answer_dialog("Alert")
share("ScreenshotButton", "Download the game")
tap("KitchenButton")
assert(room() == "Kitchen")
quit()
