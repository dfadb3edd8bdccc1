-- What a grown-up does on the child's behalf.
local parent = {}

-- Types the right sum, or a wrong one.
function parent.answer_gate(wrongly)
  wait(0.6)
  local a, b = text("ProbLabel"):match("(%d+)%D+(%d+)")
  for digit in tostring(wrongly and 99 or a + b):gmatch("%d") do tap("Digit" .. digit) end
end

-- Checks the title of the device's dialog, and taps its first button unless told another.
function parent.answer_dialog(title, button)
  wait(0.6)
  assert(text("DialogTitle") == title, text("DialogTitle"))
  tap("DialogButton" .. (button or 0))
  wait(0.2)
end

-- Taps the last button of the device's dialog, and gives its text.
function parent.dismiss_dialog()
  wait(0.6)
  local message = text("DialogText")
  tap(visible("DialogButton1") and "DialogButton1" or "DialogButton0")
  wait(0.5)
  return message
end

-- Taps a button of the corner's fold-out, which it opens if need be.
function parent.tap_in_fold_out(name)
  if not visible(name) then tap("SettingsButton") end
  tap_when_ready(name)
end

function parent.open_settings()
  parent.tap_in_fold_out("GameSettingsButton")
  parent.answer_gate()
  wait(0.8)
end

return parent
