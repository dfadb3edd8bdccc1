-- So many random actions (ACTIONS in the environment), after each 250 of which the living room can still be reached.
local wander = require "wander"
wander.launch()
for _ = 1, (os.getenv("ACTIONS") or 500) / 250 do
  wander.play(250)
  wander.go_home()
end
quit()
