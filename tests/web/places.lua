-- Prints where the buttons of some rooms are, from 0 to 1 from the bottom left, for the browser tests that touch them.
skip_first_run()
launch()
wait(1)
local function place(name)
  print(string.format("place %s %.4f %.4f", name, x_of(name), y_of(name)))
end
for _, name in ipairs{"KitchenButton", "WashroomButton", "Ipod", "GameRoomButton", "TravelButton"} do
  place(name)
end
tap("KitchenButton")
wait(1)
place("IGF-001")
tap("WashroomButton")
wait(1)
place("ToothpasteButton/IGF-007")
quit()
