-- Put Tollimo to bed and close the game: he sleeps on, and is found asleep and better rested.
local function rest()
  pause()
  resume()
  return saved("sleep")
end

local function put_to_bed(switch)
  tap("KitchenButton")
  wait(1)
  tap("BedroomButton")
  wait(1)
  tap(switch)
  tap_at(x_of(switch), y_of(switch)) -- refused while he nods off
  wait_until(function() return visible("SleepZZFX") end, 5)
  assert(picture("BulbToggle") == "Bulb_off" and published("//bedroom/sleep_started") == 1)
end

if run == 1 then
  skip_first_run()
  set_saved("sleep", 0.1)
  launch()
  put_to_bed("LampToggle")
  restart(60)
elseif run == 2 then
  launch()
  wait(1)
  shot("still_asleep")
  assert(room() == "Bedroom" and picture("LampToggle") == "Lamp_off" and visible("SleepZZFX"))
  assert(published("//bedroom/sleep_started") == 0)
  local rested = rest()
  assert(rested > 0.4 and rested < 0.5, rested)

  tap("BulbToggle")
  wait(40)
  assert(not visible("SleepZZFX") and picture("LampToggle") == "Lamp_on" and rest() == rested)
  put_to_bed("BulbToggle")
  restart(8 * 3600)
end

-- A reminder gets him up for breakfast. The night counts, and the day tires him again.
notification("Kitchen||IGF-001")
launch()
wait(1)
assert(room() == "Kitchen" and rest() == 1 and saved("XP") == 30)
skip_clock(3600)
wait(1)
assert(rest() < 0.5)
quit()
