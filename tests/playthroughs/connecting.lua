-- The prince's outfit is a gift for connecting, which only a parent can do, and only with a network.
local parent = require("parent")
local FACEBOOK, PRINCE = "Facebook (simulated)", "IGC-008"

if run == 1 then
  skip_first_run()
  launch()
  wait(4)
  tap("WardRobeButton")
  wait(1.5)
  for number = 2, 8 do
    tap("IGC-00" .. number)
    wait(1)
  end
  tap_when_ready("FreeButton")

  settings('{"online": false}')
  tap_when_ready("ConnectButton")
  parent.answer_dialog("No Internet")
  settings('{"online": true}')
  tap("ConnectButton")
  parent.answer_gate(true)
  wait(1)
  assert(not visible("SystemDialog") and published("//facebook/facebook_connect_button_tap") == 0)

  tap("ConnectButton")
  parent.answer_gate()
  wait(0.6)
  shot("login")
  parent.answer_dialog(FACEBOOK)
  wait(1)
  shot("gift")
  assert(saved("current_outfit") == PRINCE and not visible("StatusLabel"))
  tap("AwesomeButton")
  restart(60)
end

launch()
wait(4)
assert(visible("PlayerFBAvatar") and saved("current_outfit") == PRINCE)
shot("connected")
parent.open_settings()
assert(not visible("ConnectButton"))
tap("LogOutButton")
assert(visible("ConnectButton") and not visible("PlayerFBAvatar") and not saved("facebook_access_token"))
quit()
