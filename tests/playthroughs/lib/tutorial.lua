-- Goes through the first-run tutorial as a child who cannot read does: by the pointer alone.
local tutorial = {}

-- Waits for the pointer, or for the end. True if there is something to tap.
function tutorial.await_pointer()
  local function over() return not visible("SkipButton") end
  repeat
    wait_until(function() return visible("TutorialPointer/Arrow") or over() end, 90)
    wait(0.8)
  until visible("TutorialPointer/Arrow") or over()
  return not over()
end

function tutorial.tap_where_pointed()
  tap_at(x_of("TutorialPointer/Aim"), y_of("TutorialPointer/Aim"))
  wait(0.1)
end

-- To the end, or for so many taps. Calls `look(number)` before each tap, and gives the number of taps.
function tutorial.follow(most, look)
  local taps = 0
  while tutorial.await_pointer() and taps < most do
    taps = taps + 1
    if look then look(taps) end
    tutorial.tap_where_pointed()
  end
  return taps
end

function tutorial.assert_at_home()
  wait(1)
  assert(room() == "LivingRoom")
  for _, name in ipairs{"TutorialPointer/Arrow", "TutorialBubble", "SkipButton", "NamePopup", "NotificationPopup",
                        "SystemDialog"} do
    assert(not visible(name), name .. " is still there")
  end
  for _, name in ipairs{"KitchenButton", "WardRobeButton", "TravelButton", "SettingsButton", "VideoButton"} do
    assert(can_tap(name), name .. " cannot be tapped")
  end
end

return tutorial
