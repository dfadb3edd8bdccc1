-- Two hours of random play, after an hour in which everything that is made on first use has been made.
local wander = require "wander"
wander.launch()
local function heap_after(minutes)
  local stop = played() + 60 * minutes
  while played() < stop do wander.play(50) end
  wander.go_home()
  -- Pictures are let go half a minute after they were last seen.
  wait(40)
  draw()
  collectgarbage()
  print(("%3.0f minutes: %.1f MB"):format(played() / 60, memory() / 2 ^ 20))
  return memory()
end
local first, last = heap_after(60)
for _ = 1, 4 do last = heap_after(30) end
assert(last < 1.1 * first, "the heap grows")
quit()
