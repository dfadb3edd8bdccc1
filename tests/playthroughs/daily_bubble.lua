-- The daily bubble floats over the living room, can be dragged, pays once, and is back a day later. It needs no network.
local DAY = 86400
if run == 1 then skip_first_run() end
if run == 2 then
  launch()
  assert(not visible("RewardBubble"), "not yet")
  skip_clock(200)
  tap("KitchenButton")
  wait(1)
  tap("LivingroomButton")
  assert(not visible("RewardBubble"), "only a start brings it back")
  restart()
end
settings('{"online": false}')
launch()

local function place() return x_of("RewardBubble"), y_of("RewardBubble") end
local function moved_from(x, y) return math.abs(x - x_of("RewardBubble")) + math.abs(y - y_of("RewardBubble")) end
local function wealth()
  local sum = saved("coins")
  for _, id in ipairs({"IGF-001", "IGF-002", "IGF-003", "IGF-008"}) do sum = sum + (saved(id) or 0) end
  return sum
end

local x, y = place()
wait_until(function() return moved_from(x, y) > 0.1 end, 8)
shot("floating")

-- Let go, it floats back up, whole.
x, y = place()
drag("RewardBubble", 0, -300)
assert(y_of("RewardBubble") < y - 0.25 and visible("BubbleIcon") and saved("is_dailyrew_collected") ~= 1)
wait_until(function() return y_of("RewardBubble") > 0.7 end, 8)

tap("KitchenButton")
assert(not visible("RewardBubble"))
wait(1)
tap("LivingroomButton")
wait(1)

local before = wealth()
tap("RewardBubble")
local paid = wealth()
assert(paid > before and saved("is_dailyrew_collected") == 1)
tap("RewardBubble")
film("burst", 1.1)
assert(wealth() == paid and math.abs(y_of("RewardBubble/ItemIcon") - 0.15) < 0.01)
wait(0.5)
assert(not visible("RewardBubble"))

if run == 1 then restart(DAY - 100) end
quit()
