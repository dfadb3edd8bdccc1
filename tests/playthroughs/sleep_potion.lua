-- The potion is paid for once and always fills the sleep meter: in bed, after leaving it, and when the game closes.
if run == 1 then skip_first_run() end
if run > 1 then assert(saved("sleep") == 1 and saved("IEP-401_USED") == run - 1) end
if run == 4 then return end

set_saved("sleep", 0.1)
launch()
local coins = saved("coins")
for _, button in ipairs({"LivingroomButton", "KitchenButton", "BedroomButton"}) do
  tap(button)
  wait(0.5)
end
local price = tonumber(text("PriceTag"))
tap("PotionButton")
assert(price > 0 and saved("coins") == coins - price and not visible("PotionButton"))
-- The bottle that is bought is the one that he drinks.
assert(visible("PotionBottle"))

if run == 1 then
  wait(2.8)
  assert(not visible("PotionFX"))
  wait(0.4)
  assert(visible("PotionFX") and published("//bedroom/instantsleep_done") == 0)
  wait(8)
  assert(published("//bedroom/instantsleep_done") == 1 and not visible("PotionBottle"))
  tap("LampToggle")
  assert(picture("BulbToggle") == "Bulb_off", "the switches work again")
  tap("LampToggle")
elseif run == 2 then
  tap("Bedroom/CloseButton")
  wait(8)
  assert(published("//bedroom/instantsleep_done") == 1)
end
restart()
