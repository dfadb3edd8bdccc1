-- The tree is trimmed from every tray, it snows, and the next visit finds a bare tree.
local festival = require("festival")
festival.launch()
festival.enter("IEP-115", "Xmas")
wait(2)
shot("bare")
assert(not visible("CharacterMesh") and not visible("ChristmasRoom/RightArrow"))

tap("ITD-003")
for _, id in ipairs({"ITD-001", "ITD-006", "ITD-009", "ITD-014", "ITD-017"}) do
  tap(id)
  wait(0.6)
  shot(id)
  tap(id == "ITD-006" and "Tree" or "ChristmasRoom/RightArrow")
  wait(1)
end
for _, id in ipairs({"ITD-020", "ITD-021", "ITD-021", "ITD-022"}) do tap(id) end
wait(1)
shot("gifts")
assert(picture("Tree/Ball") == "ball_red" and picture("Gift1") == "gift_blue" and picture("Gift3") == "gift_green")
tap("ChristmasRoom/DoneButton")
wait(1)
shot("snow")
assert(visible("SnowFX") and not visible("DecoTrayObj"))
for _, id in ipairs({"001", "006", "009", "014", "017", "020", "021", "022"}) do assert(saved("ITD-" .. id .. "_USED") == 1, id) end
assert(not saved("ITD-003_USED"))
tap("ChristmasRoom/CloseButton")
festival.expect_home()

festival.enter("IEP-115", "Xmas")
wait(2)
assert(not visible("SnowFX") and not visible("Tree/Ball") and not visible("TopperSprite") and can_tap("ITD-001"))
-- With no arrow out, a tap on the tree ends the decorating.
tap("Tree")
assert(visible("SnowFX") and saved("ITD-001_USED") == 1)
back()
festival.expect_home()
quit()
