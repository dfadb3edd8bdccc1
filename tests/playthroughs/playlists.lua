-- The three playlists stop on request, go on from there after a restart without costing again, and end by themselves.
local lists = {
  {button = "LivingroomButton", key = "p_dancelist", item = "IPP-001", sign = "MusicNoteFX"},
  {button = "NurseryButton", key = "p_nurserylist", item = "IPP-002", sign = "NuseryLabel"},
  {button = "MusicRoomButton", key = "p_musiclist", item = "IPP-003", sign = "SongNameLabel"},
}

if run == 1 then skip_first_run() end
launch()
wait(4)

for number, list in ipairs(lists) do
  tap(list.button)
  wait(1)
  set_saved("energy", 40)
  tap("PlayListButton")
  wait(2)
  assert(visible(list.sign) and visible("StopSprite"), list.item)
  if run == 1 then
    assert(saved("energy") < 40, list.item)
    tap("PlayListButton")
    wait(3)
    assert(saved(list.key) == 1, list.item)
  else
    assert(saved("energy") >= 40, list.item)
    wait_until(function() return published("//dance/last") == number end, 600)
    wait(3)
    assert(saved(list.key) == 0 and saved(list.item .. "_USED") == 1, list.item)
  end
  assert(not visible(list.sign) and visible("PlaySprite"), list.item)
end

if run == 1 then
  tap("MusicRoom/CloseButton")
  restart()
end
quit()
