-- Every food on the shelf is eaten, which fills Tollimo up and takes him to the next level.
skip_first_run()
set_saved("feed", 0.01)
launch()
tap("KitchenButton")
wait(1)
assert(not visible("Kitchen/LeftArrow") and not can_tap("IGF-004"))

local function eat(id, word)
  local xp = saved("XP")
  tap(id)
  wait(0.5)
  tap("Kitchen/Shelf") -- the cell in the middle, which must wait its turn
  wait_until(function() return saved("XP") > xp end, 10)
  assert(published("//kitchen/" .. word .. "_used") == 1 and saved(id .. "_USED") == 1, word)
  wait(1.5)
end

local function turn(arrow, times)
  for _ = 1, times do
    tap("Kitchen/" .. arrow)
    wait(0.1)
  end
  wait(1)
end

eat("IGF-001", "milk")
eat("IGF-002", "biscuit")
turn("RightArrow", 3)
eat("IGF-004", "donut")
eat("IGF-006", "chocolate")
turn("RightArrow", 3)
assert(not visible("Kitchen/RightArrow") and visible("Kitchen/LeftArrow"))
eat("IGF-010", "dolly")
eat("IGF-011", "chocobar")
eat("IGF-012", "cone")
assert(saved("XP") == 56)

-- A drag scrolls the shelf and feeds nobody.
drag("IGF-010", 280, 0)
wait(1.5)
assert(visible("Kitchen/RightArrow") and saved("IGF-010_USED") == 1)

-- A new visit starts at the milk. The sandwich fills him up, and then he wants no more.
skip_clock(300)
tap("WashroomButton")
wait(0.5)
tap("KitchenButton")
wait(1)
eat("IGF-003", "sandwich")
tap("IGF-001")
wait(6)
assert(saved("IGF-001_USED") == 1 and saved("XP") == 70)

skip_clock(600)
wait(0.5)
local coins = saved("coins")
tap("IGF-001")
wait_until(function() return visible("LevelUpPanel") end, 10)
assert(saved("XP") == 80 and saved("coins") == coins + 100)
quit()
