-- Prints where the buttons of some rooms are, from 0 to 1 from the bottom left, for the browser tests that touch them.
skip_first_run()
launch()
wait(1)
for _, name in ipairs{"KitchenButton", "WashroomButton"} do
  print(string.format("place %s %.4f %.4f", name, x_of(name), y_of(name)))
end
quit()
