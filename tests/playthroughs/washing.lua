-- The three bath items, from the room and from the shelf, and the shower.
skip_first_run()
set_saved("clean", 0.01)
launch()
tap("WashroomButton")
wait(1)

local function wash(button, word)
  local xp = saved("XP")
  tap(button)
  wait(1)
  assert(not visible("BathroomItems") and not visible("Washroom/Shelf") and not can_tap("Shower"))
  wait_until(function() return visible("BathroomItems") end, 12)
  assert(visible("ShampooButton") and can_tap("Shower"))
  assert(published("//washroom/" .. word .. "_used") == 1 and saved("XP") > xp, word)
  wait(1.5)
end

-- One toothpaste in the room: the one by the sink is put away while the shelf shows its twin, and comes back as the
-- shelf moves on to the soap, which leaves its stool.
assert(can_tap("Shelf/IGF-007") and not visible("ToothpasteButton") and can_tap("SoapButton/IGF-008"))
wash("Shelf/IGF-007", "toothpaste")
wash("ShampooButton/IGF-009", "shampoo")

assert(not visible("Washroom/LeftArrow"))
tap("Washroom/RightArrow")
wait(1)
assert(can_tap("ToothpasteButton/IGF-007") and not visible("SoapButton") and not can_tap("SoapButton/IGF-008"))
wash("Shelf/IGF-008", "soap")
-- The shelf is back at its start, and its arrows know it.
assert(can_tap("Shelf/IGF-007") and not visible("Washroom/LeftArrow"))

hold("Shower", 1)
assert(published("//washroom/shower_tap") == 1 and not visible("ShowerFX"))
wait(0.5)
assert(visible("SoapButton") and can_tap("SoapButton/IGF-008"))
-- A quick tap lets a gush fall all the same, which is gone in a second.
tap("Shower")
wait(0.4)
assert(published("//washroom/shower_tap") == 2 and not visible("ShowerFX") and visible("ShowerBurst"))
wait(1.2)
assert(not visible("ShowerBurst"))

-- Leaving in the middle of a bath loses nothing.
tap("SoapButton/IGF-008")
wait(1)
tap("KitchenButton")
wait(0.5)
tap("WashroomButton")
wait(0.5)
assert(can_tap("SoapButton/IGF-008") and can_tap("Shower") and saved("IGF-008_USED") == 2)
quit()
assert(saved("clean") == 1)
