-- The blocks teach one to five in four languages in turn.
skip_first_run()
launch()
tap("NurseryButton")
wait(1)

local function expect(number, word)
  wait_until(function() return visible("CountingObject") and text("NumberLabel") == tostring(number) end, 10)
  assert(text("NumberTextLabel") == word, word)
end

local function learn()
  set_saved("energy", 10)
  tap("Nursery/LearnButton")
end

for lesson, words in ipairs{
  {"one", "two", "three", "four", "five"},
  {"एक", "दो", "तीन", "चार", "पाँच"},
  {"un", "deux", "trois", "quatre", "cinq"},
  {"uno", "due", "tre", "quattro", "cinque"},
} do
  learn()
  for number, word in ipairs(words) do expect(number, word) end
  wait_until(function() return not visible("NuseryLabel") end, 30)
  assert(not visible("CountingObject") and saved("IEP-" .. 303 + lesson .. "_USED") == 1)
end

-- A lesson that is broken off leaves no card behind, and the next starts from one.
learn()
expect(1, "one")
expect(2, "two")
tap("KitchenButton")
wait(1)
assert(not visible("CountingObject"))
tap("NurseryButton")
wait(1)
learn()
expect(1, "एक")
quit()
