-- The living room: each toy, the bubble under the finger, a dance, and what happens without energy.
skip_first_run()
set_saved("energy", 11)
launch()
wait(3)

local function play(id, word, cost, meanwhile)
  local energy = saved("energy")
  tap(id)
  wait(0.5)
  assert(not visible(id) and saved("energy") == energy - cost and saved(id .. "_USED") == 1, word)
  if meanwhile then meanwhile() end
  wait_until(function() return visible(id) end, 12)
  assert(published("//home/" .. word .. "_tap") == 1 and saved("energy") == energy - cost, word)
end

play("IEP-103", "football", 2, function() tap("IEP-104") end)
play("IEP-104", "bat", 2)
play("IEP-102", "whistle", 1)
play("IEP-101", "bubble", 1, function()
  tap_at(0.72, 0.86)
  assert(math.abs(x_of("BubbleControl") - 0.72) < 0.01 and math.abs(y_of("BubbleControl") - 0.86) < 0.01)
end)
tap_at(0.72, 0.86)
assert(not visible("BubbleControl/Skin"))

tap("Ipod")
wait(1)
assert(visible("MusicNoteFX") and not visible("HighlightFX") and saved("energy") == 2)
wait_until(function() return visible("HighlightFX") end, 25)
assert(not visible("MusicNoteFX"))

-- The videos are behind the gate, and need a network.
tap("VideoButton")
wait(0.5)
assert(visible("Digit1") and not visible("DialogButton0"))
back()
settings('{"online": false}')
tap("VideoButton")
assert(not visible("Digit1"))
tap_when_ready("DialogButton0")

set_saved("energy", 0)
tap("IEP-101")
assert(published("//lowenergy/popup_shown") == 1 and saved("IEP-101_USED") == 1)
assert(visible("IEP-101") and not visible("BubbleControl/Skin"))
quit()
