-- A new player who follows the tutorial, then feeds and washes Tollimo at a child's pace, is at level 2 in five minutes.
local tutorial = require("tutorial")
launch()
local start = now()
tutorial.follow(20)
tap_when_ready("NamePopup/NameDoneButton")
tap_when_ready("NotificationPopup/OkButton")

local function care(room_button, ids)
  tap_when_ready(room_button)
  for _, id in ipairs(ids) do
    if visible("LevelUpPanel") then return end
    tap_when_ready(id)
    wait(15)
  end
end

care("KitchenButton", {"IGF-002", "IGF-003", "IGF-001", "IGF-002"})
care("WashroomButton", {"IGF-008", "IGF-009", "IGF-007"})
assert(visible("LevelUpPanel"), "only " .. saved("XP") .. " experience")
assert(now() - start <= 300, now() - start .. " s")
quit()
