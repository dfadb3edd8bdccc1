-- From an empty data folder through the whole tutorial, tapping only where the pointer points.
local tutorial = require("tutorial")

if run == 2 then
  launch()
  assert(text("PlayerName") == "Asha" and saved("full_name") == "Asha")
  tutorial.assert_at_home()
  return quit()
end

launch()
film("entrance", 5, 10)
local rooms = {}
tutorial.follow(20, function(number)
  shot(string.format("step_%02d", number))
  assert(visible("TutorialBubble") and can_tap("SkipButton"))
  -- Scrolling the shelf would take the toothpaste from under the pointer.
  if room() == "Washroom" and number == 5 then assert(not can_tap("Washroom/RightArrow")) end
  rooms[number] = room()
end)
assert(table.concat(rooms, " ") == "LivingRoom LivingRoom Kitchen Kitchen Washroom Washroom Bedroom Bedroom " ..
                                   "Nursery Nursery MusicRoom MusicRoom", table.concat(rooms, " "))

wait(1)
shot("name")
assert(visible("NamePopup"))
type_text("Asha")
tap("NamePopup/NameDoneButton")
wait(1)
shot("permissions")
-- A phone asks for its details and storage; a browser asks only to show notifications, and for the microphone.
local asked = text("NotificationLabel")
local ask = "Tollimo needs some permissions to play better\n\n1. %s \n\n2. Microphone to hear and speak back."
assert(asked == ask:format("Phone details and storage to save data") or
       asked == ask:format("Notifications, for his reminders"), asked)
tap("NotificationPopup/OkButton")
tutorial.assert_at_home()
shot("home")
tap("WashroomButton")
wait(1)
assert(can_tap("Washroom/RightArrow"), "the shelf is still held")
tap("LivingroomButton")
wait(1)
restart()
