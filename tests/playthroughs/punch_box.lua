-- While the free box is waiting, the punch box takes its place now and then.
skip_first_run()
set_saved("mysterybox_timestamp", now())
launch()
wait(4)
assert(visible("Mysterybox") and not visible("Punchbox"))
for _, button in ipairs{"KitchenButton", "LivingroomButton"} do
  assert(visible("RewardButton") == (room() == "LivingRoom"))
  tap(button)
  wait(1)
end
assert(visible("Punchbox") and not visible("Mysterybox"))
shot("waiting")

set_saved("energy", 1)
tap("Punchbox")
wait(0.6)
assert(published("//lowenergy/popup_shown") == 1 and saved("energy") == 1)
back()

set_saved("energy", 10)
local x, y = x_of("Punchbox"), y_of("Punchbox")
tap("Punchbox")
wait(0.3)
tap_at(x, y)
film("punch", 6, 12)
assert(saved("energy") == 8 and saved("punchbox") == 1 and published("//home/punchbox_tap") == 1)

-- The mystery box is back, and answers again.
tap_when_ready("RewardButton")
assert(not visible("Punchbox") and visible("MysteryBoxTimerPanel"))
