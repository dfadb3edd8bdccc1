-- Going to a festival by its card, and coming home again.
local festival = {}

local function things_to_tap()
  local names = touchables()
  table.sort(names)
  return table.concat(names, " ")
end

local home

function festival.launch()
  skip_first_run()
  launch()
  wait(4)
  home = things_to_tap()
end

function festival.find_card(id)
  tap("GameRoomButton")
  wait(0.6)
  -- While its cards' pictures come, as a page's packs do, the loading picture covers it.
  wait_until(function() return not visible("LoadingScreen") end, 10)
  for _ = 1, 10 do
    if can_tap("GamePopup/" .. id) then return end
    tap("GamePopup/RightArrow")
    wait(0.8)
  end
  error("no card for " .. id)
end

function festival.enter(id, name)
  set_saved("energy", 60)
  festival.find_card(id)
  tap("GamePopup/" .. id)
  assert(room() == name and not visible("GamePopup") and saved("energy") < 60)
end

function festival.expect_home()
  wait(0.5)
  assert(room() == "LivingRoom", room())
  assert(picture("BG") == "Bg_LivingRoom" and visible("CharacterMesh"))
  assert(not visible("Umbrella") and not visible("PartyHat") and not visible("InGamePointer"))
  assert(things_to_tap() == home, things_to_tap() .. " instead of " .. home)
end

-- Taps something that starts a cut-scene, and waits for the room to announce its end.
function festival.watch(button, item)
  local ended = published("//app/new_unlock")
  tap(button)
  wait(0.5)
  tap(button) -- refused while the scene plays
  film(item, 6, 6)
  wait_until(function() return published("//app/new_unlock") > ended end, 30)
  assert(saved(item .. "_USED") == 1, button)
end

return festival
