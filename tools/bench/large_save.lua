-- Half a minute of play that writes the save often: food, and the rooms between.
set_saved("feed", 0.01)
launch()
for _ = 1, 3 do
  tap_when_ready("KitchenButton", 20)
  wait(1)
  tap("IGF-001")
  wait(4)
  tap_when_ready("WashroomButton", 20)
  wait(2)
  tap_when_ready("LivingroomButton", 20)
  wait(2)
end
quit()
