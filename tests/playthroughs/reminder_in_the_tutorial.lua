-- A reminder that is tapped before the tutorial is over leads nowhere, then or later.
local tutorial = require("tutorial")

local function come_back(data)
  pause()
  if data then notification(data) end
  resume()
  wait(0.5)
end

notification("Wardrobe||")
launch()
if run == 1 then
  tutorial.await_pointer()
  come_back("Wardrobe||")
  assert(room() == "LivingRoom")
  return restart()
end

tap("SkipButton")
tap_when_ready("NotificationPopup/OkButton")
come_back()
tutorial.assert_at_home()
quit()
