-- A cake from base to candles, three presents, the animals at the piano, and the ball game.
local festival = require("festival")
festival.launch()

local function open_box()
  wait_until(function() return can_tap("GiftButton") end, 20)
  wait(1)
  shot("box")
  tap("GiftButton")
  wait(1)
  shot("present")
  assert(visible("Opened/Gift"))
  wait(2.2)
end

local function party()
  festival.enter("IEP-111", "Birthday")
  wait(2.6)
  shot("plain")
  assert(picture("CakeButton") == "vanilla_cake" and visible("PartyHat"))
  for _, id in ipairs({"ICD-002", "ICD-005", "ICD-012", "ICD-020"}) do
    tap(id)
    wait(1.2)
    shot(id)
    wait(0.5)
    -- The cake itself steps on, as the arrow and Done do.
    tap("CakeButton")
    wait(0.9)
  end
  shot("candles")
  assert(picture("CakeButton") == "chocolate_cake" and picture("Sprinkle") == "topping_strawberry")
  assert(visible("FinalIcing") and visible("CenterPiece") and visible("Flame") and not visible("CakeTray"))
  wait(1.8)
  assert(visible("Candle") and not visible("Flame"))
  for _ = 1, 3 do open_box() end
  wait(1.5)
  shot("presents")
  assert(not visible("GiftButton") and not visible("Table"))
end

-- The pointer shows the way to the cake until it has been tapped. Leaving while a box falls spoils nothing.
festival.enter("IEP-111", "Birthday")
wait(2.6)
shot("hint")
assert(visible("InGamePointer"))
tap("CakeButton")
assert(not visible("InGamePointer") and published("//birthday/done_tap") == 0)
tap("ICD-003")
for _ = 1, 3 do tap_when_ready("CakeTray/RightArrow") end
tap_when_ready("CakeTray/DoneButton")
wait_until(function() return visible("GiftButton") end, 20)
back()
festival.expect_home()
assert(saved("ICD-003_USED") == 1)

-- Two of the right-hand three come at each party, so sooner or later the football does.
repeat
  party()
  local animals = {}
  for _, name in ipairs({"Dog", "Duck", "Cat", "Frog"}) do
    if visible(name .. "Button") then animals[#animals + 1] = name end
  end
  local has_ball = visible("FootballButton")
  assert(#animals == (has_ball and 2 or 3) and visible("DogButton") ~= visible("DuckButton"))

  local first, second = animals[1] .. "Button", animals[2] .. "Button"
  tap(first)
  wait(2)
  shot("piano")
  assert(visible("PianoDecal") and not visible(first) and saved("bday_" .. animals[1]:lower()) >= 1)
  tap(second)
  assert(visible(first) and not visible(second))
  wait_until(function() return visible(second) end, 40)
  assert(visible("AnimalPiano") and not visible("PianoDecal"))
  tap(first)
  back()
  assert(room() == "Birthday" and not visible("AnimalPiano") and visible(first))

  if has_ball then
    tap(first)
    tap("FootballButton")
    wait(1)
    shot("ball_game")
    assert(can_tap("LaunchButton") and not visible("AnimalPiano") and saved("IEP-112_USED") == 1)
    back()
    wait(0.5)
    assert(picture("BG") == "Bg_Birthday" and visible("PartyHat") and can_tap(first))
  end
  tap("BirthdayRoom/CloseButton")
  festival.expect_home()
until has_ball
assert(saved("ICD-020_USED") == saved("IEP-111_USED") - 1)
quit()
