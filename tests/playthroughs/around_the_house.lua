-- Through the everyday rooms by their buttons: each shows the buttons that belong to it, and no others.
local extras = {"TravelButton", "RainButton", "GameRoomButton", "PlayListButton", "BedroomButton", "SkipButton"}

local function expect(name, background, offered)
  wait(0.5)
  assert(room() == name, "in " .. room() .. " instead of " .. name)
  assert(picture("BG") == background)
  for _, button in ipairs(extras) do
    assert(can_tap(button) == (offered:find(button) ~= nil), button .. " in " .. name)
  end
  shot(name)
end

skip_first_run()
set_saved("feed", 0.4)
set_saved("clean", 0.9)
set_saved("sleep", 0.2)
set_saved("play", 0.7)
launch()
expect("LivingRoom", "Bg_LivingRoom", "TravelButton RainButton GameRoomButton PlayListButton")

wait(5)
assert(not visible("KitchenButton/Percent"))
tap("KitchenButton")
expect("Kitchen", "Bg_Kitchen", "BedroomButton")
assert(visible("KitchenButton/Percent") and text("KitchenButton/Percent") == "40%")

tap("WashroomButton")
expect("Washroom", "Bg_Washroom", "BedroomButton")
tap("BedroomButton")
expect("Bedroom", "Bg_Bedroom", "BedroomButton")
tap("NurseryButton")
expect("Nursery", "Bg_Nursery", "PlayListButton")
tap("MusicRoomButton")
expect("MusicRoom", "Bg_MusicRoom", "PlayListButton")
assert(not visible("KitchenButton"))
quit()
