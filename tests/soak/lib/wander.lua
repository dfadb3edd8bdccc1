-- Random play, for the scripts that try to break the game.
local wander = {}

-- An odd seed is a new player, and an even one is far on and rich.
function wander.launch()
  if seed % 2 == 0 then
    skip_first_run()
    set_saved("XP", 400 * seed)
    set_saved("coins", 20000)
  end
  launch()
end

function wander.play(actions)
  for _ = 1, actions / 5 do
    monkey(5)
    draw()
  end
end

local ways_out = {"SkipButton", "NamePopup/NameDoneButton", "NotificationPopup/OkButton", "LivingroomButton", "MusicRoom/CloseButton", "HomeButton"}

local function at_home() return room() == "LivingRoom" and can_tap("KitchenButton") and can_tap("TravelButton") end

-- With the back key and the buttons that a child would try, from wherever the monkey has left the game.
function wander.go_home()
  for _ = 1, 40 do
    wait(2)
    if at_home() then return end
    local found
    for _, name in ipairs(ways_out) do found = found or can_tap(name) and name end
    if found then tap(found) else back() end
  end
  shot("stuck")
  error("no way home from " .. room() .. ", with " .. table.concat(touchables(), " "))
end

return wander
