-- The ball game from its card to its winnings: four hits, then three misses.
local festival = require "festival"
festival.launch()
local coins = saved("coins")
festival.find_card("IEP-112")
tap("GamePopup/IEP-112")
wait(1)
assert(room() == "PlayGround" and visible("InGamePointer"))
shot("waiting")
tap("LaunchButton")

-- The first ball waits for the child, however long that takes.
wait_until(function() return visible("InGamePointer") end, 5)
local x = x_of("Football")
wait(5)
assert(x_of("Football") == x)
shot("hint")
for hit = 1, 4 do
  tap_at(x_of("Football"), y_of("Football"))
  wait(0.2)
  assert(text("ScoreLabel") == tostring(hit))
  tap_at(0.5, 0.5) -- too early
  wait_until(function() return visible("OutlineImage") end, 5)
  wait(0.8)
end
assert(text("ScoreLabel") == "4")

wait_until(function() return visible("ResultLabel") end, 5)
assert(picture("Heart1") == "heart-broken-icon" and picture("Heart2") == "heart-icon")
film("rally", 6, 24)
wait_until(function() return visible("GameOverButton") end, 20)
wait(1)
shot("winnings")
assert(text("GameOverButton/CoinLabel") == "4" and saved("coins") == coins + 4)
tap("GameOverButton")
festival.expect_home()
quit()
