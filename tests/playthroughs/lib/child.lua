-- What the child does, again and again, for what it earns.
local child = {}

-- Makes him laugh, a tap every two seconds, until the experience is at least so much.
function child.laugh_until(xp)
  for _ = 1, 10 do
    if saved("XP") >= xp then return end
    tap("Laugh")
    wait(2)
  end
  assert(saved("XP") >= xp, saved("XP") .. " experience")
end

return child
