-- Reminders that fell due while the game was away are offered when it comes back, and lead to their rooms once.
local HOUR = 3600

if run == 1 then
  skip_first_run()
  set_saved("feed", 0.1)
  set_saved("energy", 1)
  launch()
  tap("WashroomButton")
  wait(1)

  pause()
  skip_clock(600)
  resume()
  wait(0.5)
  assert(not visible("NotificationTray") and saved("energy") == 1)

  pause()
  skip_clock(30 * HOUR)
  resume()
  wait(0.5)
  shot("tray")
  assert(saved("energy") > 1 and room() == "Washroom")
  local hungry
  for row = 0, 3 do
    if visible("Reminder" .. row) and picture("Reminder" .. row .. "/Picture") == "Ui_Kitchen" then hungry = row end
  end
  tap("Reminder" .. hungry)
  wait(1)
  assert(room() == "Kitchen" and not visible("NotificationTray") and published("//localnotif/notif_tap") == 0)

  tap("WashroomButton")
  wait(0.5)
  pause()
  resume()
  wait(0.5)
  assert(room() == "Washroom", "the same reminder was followed twice")
  restart(3 * HOUR)
elseif run == 2 then
  -- The tray is in nobody's way.
  launch()
  assert(room() == "Washroom" and visible("Reminder0"))
  tap("LivingroomButton")
  wait(0.5)
  assert(room() == "LivingRoom" and not visible("NotificationTray"))
  restart(3 * HOUR)
elseif run == 3 then
  notification("Kitchen||IGF-010")
  launch()
  wait(2)
  assert(room() == "Kitchen" and can_tap("IGF-010") and not visible("NotificationTray"))
  assert(published("//localnotif/notif_tap") == 1)
  restart()
elseif run == 4 then
  -- The box is given once, not again at each return.
  notification("LivingRoom|myb|")
  launch()
  wait(2)
  shot("box")
  assert(room() == "LivingRoom" and visible("MysteryBoxSelectPanel"))
  set_saved("mysterybox_timestamp", math.floor(now()))
  pause()
  resume()
  assert(saved("mysterybox_timestamp") > 0)
  restart()
elseif run == 5 then
  -- An offer's time begins in the living room, and until then its screen has no clock.
  set_saved("nextoffer_timestamp", 0)
  set_saved("current_room", "Kitchen")
  notification("|offer|")
  launch()
  wait(1)
  assert(room() == "Kitchen" and visible("PackagePopup") and not visible("PackagePopup/Countdown"))
  shot("offer")
  back()
  pause()
  notification("Current|offer|")
  resume()
  wait(1)
  assert(room() == "LivingRoom" and visible("PackagePopup/Countdown"))
  restart()
elseif run == 6 then
  -- The stored room opens before the screen, which is then that room's.
  set_saved("Exp:OFFER-ROYAL", "")
  notification("|offer|")
  launch()
  wait(1)
  assert(room() == "LivingRoom" and visible("PackagePopup/Countdown") and text("TimerLabel"):match("^11:59:"))
  restart()
else
  -- One that names no room leaves the child where the last visit ended.
  notification("|nonsense|\255{0}|more")
  set_saved("current_room", "Bedroom")
  launch()
  assert(room() == "Bedroom")
  quit()
end
