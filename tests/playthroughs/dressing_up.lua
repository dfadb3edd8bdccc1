-- Every outfit and every theme is tried on, and what the child keeps is still there after a restart.
if run == 1 then skip_first_run() end
launch()

local function press(name)
  tap(name)
  wait(1)
end

if run == 2 then
  assert(picture("BG") == "Bg_LivingRoom_Cricket")
  press("WardRobeButton")
  assert(text("BuyButton") == "Selected" and visible("IGC-003/IsSelectedSprite"))
  assert(math.abs(x_of("IGC-003") - 0.5) < 0.01)
  shot("kept")
  -- Closing the game with the themes on show is as clean as any other end.
  press("ThemesButton")
  quit()
  return
end

press("WardRobeButton")
assert(room() == "Wardrobe" and text("BuyButton") == "Selected")
press("BuyButton")
assert(published("//store/character_selected") == 0)
shot("outfit_1")

for number = 2, 7 do
  press("IGC-00" .. number)
  assert(text("BuyButton") == "Select")
  shot("outfit_" .. number)
  press("BuyButton")
  assert(saved("current_outfit") == "IGC-00" .. number and text("BuyButton") == "Selected")
  assert(visible("IGC-00" .. number .. "/IsSelectedSprite") and not visible("IGC-00" .. number - 1 .. "/IsSelectedSprite"))
end

-- The last is a gift, which can be tried on but not kept.
press("IGC-008")
assert(visible("FreeButton") and not visible("BuyButton"))
shot("outfit_8")
drag("IGC-008", 250, 0)
wait(2)
assert(visible("BuyButton") and not visible("FreeButton"))
for _, id in ipairs({"IGC-005", "IGC-004", "IGC-003"}) do
  if can_tap(id) then press(id) end
end
press("BuyButton")

press("ThemesButton")
assert(not visible("IET-002"))
press("IET-003")
assert(picture("BG") == "Bg_Wardrobe_Royal")
shot("themes")
press("CharactersButton")
assert(picture("BG") == "Bg_Wardrobe" and saved("current_theme") == "IET-001")

-- The switcher goes round all four, with their prices.
press("ThemeSwitcherButton")
for _, background in ipairs({"Bg_Wardrobe_Holi", "Bg_Wardrobe_Royal", "Bg_Wardrobe_Cricket", "Bg_Wardrobe"}) do
  press("ThemeChangeButton")
  assert(picture("BG") == background)
  shot("switcher_" .. background)
end
press("ThemeStore/CloseButton")
assert(room() == "Wardrobe" and can_tap("IGC-003") and text("BuyButton") == "Selected")

-- The back key closes the switcher, and not the wardrobe under it.
press("ThemeSwitcherButton")
back()
assert(room() == "Wardrobe" and not visible("ThemeChangeButton") and visible("ThemeSwitcherButton"))

-- Leaving by a tab does not leave the switcher open for the next time.
press("ThemeSwitcherButton")
press("ThemesButton")
press("IET-004")
press("BuyButton")
press("CharactersButton")
assert(not visible("ThemeChangeButton") and can_tap("ThemeSwitcherButton"))
press("HomeButton")
assert(room() == "LivingRoom" and picture("BG") == "Bg_LivingRoom_Cricket" and can_tap("KitchenButton"))
assert(published("//store/theme_selected") == 1)

press("WardRobeButton")
press("IGC-004")
restart()
