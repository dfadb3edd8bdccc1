-- Whatever else a child taps on the way, the tutorial can still be finished.
local tutorial = require("tutorial")
math.randomseed(seed)

local function tap_if_there(name)
  if not can_tap(name) then return end
  tap(name)
  wait(0.5)
end

local function stray()
  for _ = 1, math.random(0, 4) do
    -- Often the row of rooms, and never the top of the screen, where the skip button is.
    tap_at(math.random(), math.random() < 0.3 and 0.05 or math.random() * 0.88)
    wait(math.random() * 2)
  end
  if math.random() < 0.2 then
    pause()
    resume()
  end
  tap_if_there("MusicStorePopup/CloseButton")
  -- The way to bed is only pointed out from the washroom.
  local lost = visible("TutorialBubble") and text("TutorialBubble"):find("sleepy") and room() ~= "Washroom"
  if lost then tap_if_there("WashroomButton") end
end

launch()
for _ = 1, 80 do
  stray()
  if not tutorial.await_pointer() then break end
  tutorial.tap_where_pointed()
end
assert(visible("NamePopup") or visible("NotificationPopup"), "going round in circles in the " .. room())
quit()
