-- Leave a contented Tollimo for a night, find him hungry, and follow his thought to the kitchen.
if run == 1 then
  skip_first_run()
  for _, need in ipairs({"feed", "clean", "sleep", "play"}) do set_saved(need, 0.9) end
  launch()
  wait(1)
  shot("contented")
  restart(8 * 3600)
end

launch()
wait(1)
shot("next_morning")
pause()
assert(saved("feed") < 0.01 and saved("sleep") < 0.01 and saved("play") == 0)
resume()

wait_until(function() return visible("ThoughtBubble/ItemSprite") end, 90)
wait(0.5)
shot("hungry")
tap("ThoughtBubble")
assert(room() == "Kitchen" and published("//app/thoughtbubble_tap") == 1)
wait_until(function() return saved("XP") > 0 end, 20)
quit()
