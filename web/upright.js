// A phone held sideways would show the game as a narrow column with buttons too small for a child's finger. While it
// is, the page shows Tollimo asking for it to be turned back (#upright, which page.css shows), and the game pauses
// behind him (tollimoSideways, which the game asks as the window turns); it goes on once the phone is upright. Where
// the browser lets a page hold its screen upright, as an installed game or one in full screen, it is held so.
(function () {
  'use strict';
  // A touch screen whose short side is under 500 CSS pixels, with its long side across: a phone, and not a tablet
  // or a window on a desktop, both of which show the game with the room beside it.
  var sideways = matchMedia('(orientation: landscape) and (max-height: 499.98px) and (pointer: coarse)');
  window.tollimoSideways = function () { return sideways.matches; };

  function holdUpright() {
    var orientation = screen.orientation;
    // Most browsers refuse but for full screen or an installed game; a refusal changes nothing.
    if (orientation && orientation.lock) orientation.lock('portrait').catch(function () {});
  }
  function show() {
    document.documentElement.classList.toggle('sideways', sideways.matches);
    if (sideways.matches) holdUpright();
  }
  if (sideways.addEventListener) sideways.addEventListener('change', show);
  else sideways.addListener(show);
  document.addEventListener('fullscreenchange', holdUpright);
  show();
  holdUpright();
})();
