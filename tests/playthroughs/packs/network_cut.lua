-- Played with --packs, as a page is while its packs arrive. With the network cut, a room whose pack has not come says
-- so in a picture, and the game goes on where it was; once the network is back, the same tap opens the room whole. A
-- cut-scene whose sounds cannot come says so too, and the festival goes on without it.
local festival = require("festival")
festival.launch()

local function told_unreachable()
  wait(0.5)
  assert(visible("DownloadPopup") and text("DownloadPopup/TextLabel") == "Check your internet connection")
  assert(not visible("LoadingScreen"))
end

cut_network()
tap("KitchenButton")
told_unreachable()
shot("kitchen_unreachable")
assert(room() == "LivingRoom")
tap("DownloadPopup/PositiveButton")
wait(0.5)
festival.expect_home()
tap("WashroomButton")
told_unreachable()
tap("DownloadPopup/PositiveButton")

mend_network()
tap("KitchenButton")
wait(0.5)
assert(room() == "Kitchen" and not visible("DownloadPopup") and not visible("LoadingScreen"))
tap("LivingroomButton")
festival.expect_home()

-- Holi is the living room in its colours: its toys' scenes and their song have not come, nor the songs of the dances,
-- which come in the background: the speaker says so, and he does not dance to silence. (The games popup, which leads
-- there, waits for its cards' pictures, and with no network says so too: it is opened first.)
festival.enter("IEP-113", "Holi")
cut_network()
assert(not visible("DownloadPopup"))
tap("HoliRoom/Pichkari")
told_unreachable()
shot("scene_unreachable")
tap("DownloadPopup/PositiveButton")
assert(visible("HoliRoom/Pichkari"))
tap("HoliRoom/MusicSpeaker")
told_unreachable()
tap("DownloadPopup/PositiveButton")
wait(1)
assert(room() == "Holi" and not visible("HoliRoom/MusicNoteFX"))

-- Back on the network, the same tap dances, once the song has come; and the toy plays its scene.
mend_network()
tap("HoliRoom/MusicSpeaker")
wait(1)
assert(room() == "Holi" and not visible("DownloadPopup") and visible("HoliRoom/MusicNoteFX"))
tap("HoliRoom/MusicSpeaker")
wait(1)
tap("HoliRoom/Pichkari")
wait(0.5)
assert(not visible("DownloadPopup") and not visible("HoliRoom/Pichkari"))
wait_until(function() return visible("HoliRoom/Pichkari") end, 20)
back()
festival.expect_home()
quit()
