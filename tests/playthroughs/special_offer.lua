-- An offer is refused while it is too dear, and then bought. The next one, which its script keeps for players with
-- some experience, runs out.
local parent = require("parent")
if run == 1 then skip_first_run() end
if run == 2 or run == 4 then set_saved("coins", 500) end
if run == 4 then set_saved("XP", 200) end
if run == 1 then set_saved("coins", 10) end
notification("LivingRoom|offer|")
launch()
wait(1)

if run == 1 then
  shot("outfit_offer")
  assert(text("PackagePopup/TitleLabel") == "Prince of the Palace" and text("BuyButton") == "450")
  assert(text("TimerLabel"):match("^11:59:5%d$") and not can_tap("KitchenButton"), text("TimerLabel"))
  settings('{"online": false}')
  tap("BuyButton")
  assert(parent.dismiss_dialog() == "Please check the internet connection and try again.")
  settings('{"online": true}')
  tap("BuyButton")
  assert(published("//home/offerpurchase_failed") == 1 and saved("coins") == 10 and not visible("PackagePopup"))
  restart(3600)
elseif run == 2 then
  assert(text("TimerLabel"):match("^10:59:"), text("TimerLabel"))
  tap("BuyButton")
  wait(1)
  assert(published("//home/offerpurchase_successful") == 1 and saved("coins") == 50 and not visible("StatusLabel"))
  assert(saved("current_outfit") == "IGC-008" and saved("current_theme") == "IET-003")
  restart()
elseif run == 3 then
  assert(not visible("PackagePopup"), "nothing is on offer")
  restart()
elseif run == 4 then
  shot("theme_offer")
  assert(text("PackagePopup/TitleLabel") == "Cricket Fever" and not visible("PackagePopup/CharacterSprite"))
  skip_clock(6 * 3600)
  wait(0.1)
  assert(text("TimerLabel") == "OO:OO:00" and not saved("Exp:OFFER-CRICKET"))
  tap_at(x_of("BuyButton"), y_of("BuyButton"))
  wait(0.5)
  shot("too_late")
  assert(saved("coins") == 500 and visible("PackagePopup"), "it was sold after its time")
  back()
  for _, button in ipairs{"KitchenButton", "LivingroomButton"} do
    tap(button)
    wait(1)
  end
  assert(not saved("Exp:OFFER-CRICKET") and saved("nextoffer_timestamp") > 0, "a rest begins, not the offer again")
end
