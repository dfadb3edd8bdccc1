-- The piano and the xylophone play their songs with lit keys, and the song store serves both them and the dances.
skip_first_run()
launch()
wait(4)

local function pick(id, header)
  set_saved("energy", 10)
  tap("MoreSongButton")
  wait(0.6)
  assert(text("MusicStorePopup") == header and can_tap("MusicStorePopup/003"))
  assert(visible("MusicStorePopup/004") == (header == "Songs"))
  tap("MusicStorePopup/" .. id)
  wait(1)
  assert(not visible("MusicStorePopup"))
end

pick("002", "Songs")
assert(visible("MusicNoteFX"))

tap("MusicRoomButton")
wait(1)
tap("KeyC")
drag("KeyD", 300, 0)
assert(picture("KeyC") == "Piano_WhiteKey")

set_saved("energy", 10)
tap("PlaySongButton")
wait_until(function() return picture("KeyG") == "Piano_WhiteKey_lit" end, 1)
assert(text("SongNameLabel") == "Tollimo's Song" and saved("energy") == 7 and saved("piano_song") == 1)
wait_until(function() return visible("PlaySongButton") end, 60)
assert(picture("KeyC2") == "Piano_WhiteKey" and not visible("SongNameLabel"))

tap("XylophoneButton")
assert(visible("XylophonePanel") and picture("XylophoneButton/Icon") == "BGKeyboard")
pick("IEP-203", "Music Tunes")
assert(text("SongNameLabel") == "Happy Birthday" and saved("xylo_song") == 1)

-- Closing cuts the song short, and the next visit begins at the piano.
tap("MusicRoom/CloseButton")
wait(1)
assert(room() == "LivingRoom" and not visible("PianoStand") and not visible("LeftXyloStick"))
tap("MusicRoomButton")
wait(1)
assert(visible("PianoPanel") and can_tap("PlaySongButton") and not visible("SongNameLabel"))

set_saved("energy", 0)
tap("PlaySongButton")
assert(published("//lowenergy/popup_shown") == 1 and saved("piano_song") == 1)
quit()
