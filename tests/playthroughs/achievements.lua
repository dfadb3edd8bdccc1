-- A parent signs in to the game services; the child knocks Tollimo over; the achievement is still there after a restart.
local parent = require("parent")

-- Whether an achievement is announced on the way down.
local function knock_over()
  for _ = 1, 3 do
    tap("GetHit")
    wait(1)
  end
  for _ = 1, 5 do
    wait(1)
    if visible("SystemToast") then return true end
  end
  return false
end

local function close_settings()
  back()
  wait(1)
end

if run == 1 then
  skip_first_run()
  for _, need in ipairs({"feed", "clean", "sleep"}) do set_saved(need, 0.95) end
  launch()
  wait(4)
  parent.open_settings()
  assert(text("HubButton") == "Login")
  shot("signed_out")

  settings('{"online": false}')
  tap("HubButton")
  parent.answer_dialog("No Internet")
  settings('{"online": true}')
  tap("HubButton")
  parent.answer_dialog("Game services (simulated)", 1)
  assert(text("HubButton") == "Login")
  tap("HubButton")
  wait(0.6)
  shot("sign_in")
  parent.answer_dialog("Game services (simulated)")
  assert(text("HubButton") == "Logout" and saved("is_gamehub_connected") == 1)
  close_settings()

  assert(knock_over() and text("SystemToast/Title") == "All Fall Down")
  shot("toast")
  wait(8)
  assert(not knock_over())
  restart()
end

launch()
wait(4)
assert(not visible("SystemDialog"))
parent.open_settings()
tap("AchievementsButton")
wait(0.6)
shot("list")
assert(visible("All Fall Down/Done") and visible("Little Chef/Locked"))
parent.answer_dialog("Achievements (simulated)")
tap("HubButton")
wait(0.5)
assert(text("HubButton") == "Login" and saved("is_gamehub_connected") == 0)
quit()
