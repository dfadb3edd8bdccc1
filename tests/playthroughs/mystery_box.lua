-- The free box gives what its label says, once. Its timer runs on while the game is closed, and a video cuts it short.
local parent = require("parent")
if run == 1 then skip_first_run() end
launch()
wait(1)

local function purse() return {Coins = saved("coins"), Ladoos = saved("ladoos") or 0} end
local function promised() return text("RewardLabel"):match("^(%d+) (%a+)$") end
local function tap_box()
  tap("RewardButton")
  wait(0.6)
end

if run == 1 then
  local before = purse()
  tap_box()
  wait(3)
  shot("choose")
  assert(not can_tap("KitchenButton") and not visible("MysteryBoxSelectPanel/CloseButton"))
  tap("Box2")
  tap_at(x_of("Box1"), y_of("Box1"))
  tap("Box2")
  film("reveal", 5, 16)
  wait_until(function() return visible("MysteryBoxSelectPanel/CloseButton") end, 2)
  shot("prize")
  local amount, currency = promised()
  before[currency] = before[currency] + amount
  assert(purse().Coins == before.Coins and purse().Ladoos == before.Ladoos)
  assert(published("//home/mysterybox_tap") == 1 and visible("Reward0") and visible("Reward3"))
  wait(5.2)
  assert(not visible("MysteryBoxSelectPanel"), "it closes by itself")

  tap_box()
  shot("timer")
  assert(text("TimerLabel"):match("^03:59:4%d$") and not can_tap("KitchenButton"), text("TimerLabel"))
  restart(3600)
elseif run == 2 then
  tap_box()
  assert(text("TimerLabel"):match("^02:59:[34]%d$"), text("TimerLabel"))
  settings('{"simulated_ad_outcome": "failed"}')
  tap("OpenNowButton")
  settings('{"simulated_ad_outcome": ""}')
  assert(parent.dismiss_dialog() == "You need to watch the entire video.")
  assert(not visible("MysteryBoxSelectPanel") and published("//mysterybox/video_fail") == 1)

  wait(5)
  tap_box()
  tap("OpenNowButton")
  wait_until(function() return visible("Box0") and not visible("AdScreen") end, 10)
  assert(not visible("MysteryBoxTimerPanel") and published("//mysterybox/video_success") == 1)

  -- The window closes in the middle of the reveal.
  local before = purse()
  set_saved("test_wealth", before.Coins + before.Ladoos)
  tap_when_ready("Box0")
  wait(1)
  set_saved("test_prize", purse().Coins + purse().Ladoos - before.Coins - before.Ladoos)
  assert(saved("test_prize") > 0)
  restart()
else
  assert(purse().Coins + purse().Ladoos == saved("test_wealth") + saved("test_prize"))
  tap_box()
  assert(text("TimerLabel"):match("^03:59:5%d$"), "the box is not there to be had again")
  back()
  settings('{"online": false}')
  tap_box()
  tap_at(x_of("OpenNowButton"), y_of("OpenNowButton"))
  assert(published("//mysterybox/open_now_tap") == 0)

  -- The wait ends while the child is looking.
  skip_clock(4 * 3600)
  wait(0.5)
  assert(not visible("MysteryBoxTimerPanel") and can_tap("Box1"))
  back()
  assert(can_tap("KitchenButton"))
end
