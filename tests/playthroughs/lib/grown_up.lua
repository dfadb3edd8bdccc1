-- What only a grown-up can do.
local grown_up = {}

function grown_up.pass_gate()
  wait(0.6)
  local a, b = text("ProbLabel"):match("(%d+)%D+(%d+)")
  for digit in tostring(a + b):gmatch("%d") do tap("Digit" .. digit) end
  wait(0.6)
end

function grown_up.open_settings()
  if not visible("GameSettingsButton") then tap("SettingsButton") end
  tap_when_ready("GameSettingsButton")
  grown_up.pass_gate()
end

-- Reads the device's dialog and taps its last button.
function grown_up.dismiss()
  wait(0.5)
  local message = text("DialogText")
  tap(visible("DialogButton1") and "DialogButton1" or "DialogButton0")
  wait(0.5)
  return message
end

return grown_up
