-- Played with --packs. Tollimo needs a wash, and the pictures of the washroom's things cannot come: no bubble shows
-- one of them, and he thinks of something else. Thinking of it asks for it again, so that once the network is back a
-- later bubble shows it whole.
skip_first_run()
set_saved("clean", 0)
for _, need in ipairs({"feed", "sleep"}) do set_saved(need, 0.95) end
cut_network()
launch()

local function washroom_thought()
  return visible("ThoughtBubble/ToySprite") and picture("ThoughtBubble/ToySprite"):find("^Bathroom_") ~= nil
end

-- The bubbles that open within so many seconds, until one shows a washroom thing.
local function watch(seconds)
  local bubbles, was_shown = 0, false
  local start = now()
  while now() - start < seconds do
    local shown = visible("ThoughtBubble/Bubble")
    if shown and not was_shown then bubbles = bubbles + 1 end
    was_shown = shown
    if washroom_thought() then return bubbles, true end
    wait(0.1)
  end
  return bubbles, false
end

local bubbles, washroom = watch(60)
assert(not washroom, "a washroom thing thought of before its picture came")
assert(bubbles > 0 and can_tap("KitchenButton") and not visible("DownloadPopup"),
       bubbles .. " bubbles, alert: " .. tostring(visible("DownloadPopup")))

mend_network()
bubbles, washroom = watch(60)
assert(washroom, "no bubble of the washroom's things once they could come")
wait(0.5)
assert(washroom_thought() and not visible("LoadingScreen"))
shot("washroom_thought")
quit()
