-- Each of the thirteen rhymes is sung from its own button, to its end, for its energy.
skip_first_run()
launch()
tap("NurseryButton")
wait(1)

-- What he thinks of floats clear of the rhymes, and can itself be tapped.
wait_until(function() return visible("ThoughtBubble/Bubble") end, 60)
wait(1)
for _, id in ipairs{"IEP-303", "IEP-302", "IEP-301", "IEP-308", "IEP-309", "IEP-310", "IEP-311"} do
  assert(can_tap("Nursery/" .. id), id .. " is under the thought bubble")
end
assert(can_tap("ThoughtBubble") and can_tap("PlayListButton"))
wait_until(function() return not visible("ThoughtBubble/Bubble") end, 30)

local titles = {}
for count, number in ipairs{301, 302, 303, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317} do
  local id = "IEP-" .. number
  set_saved("energy", 10)
  tap("Nursery/" .. id)
  wait(1)
  local title = text("NuseryLabel")
  assert(not titles[title] and saved("energy") < 10, id)
  titles[title] = true

  tap("Nursery/IEP-301") -- must wait its turn
  wait(12)
  assert(text("NuseryLabel") == title and saved("other_rhyme") == count, id)
  wait_until(function() return not visible("NuseryLabel") end, 60)
  wait(0.5)
end
assert(published("//nursery/star_button_tap") == 1 and published("//nursery/sheep_button_tap") == 1)
quit()
