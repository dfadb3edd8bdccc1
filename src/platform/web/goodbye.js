// Once the player has chosen to quit, the page goes back to where the person came from. A page that was opened by
// itself (from the home screen, or typed in), or whose browser will not go back, has nowhere to go: there Tollimo
// waves goodbye, still and silent, with a button that starts him again. The page keeps that face, so that one that the
// browser shows again from its history, after going back, is never a blank.
(function () {
  // The same wave that the page shows while it loads, without its movement.
  function picture() {
    var loading = document.querySelector('#tollimo svg');
    var made = loading ? loading.cloneNode(true) : document.createElement('div');
    made.style.cssText = 'display:block;width:min(56vw,34vh);height:auto;animation:none';
    return made;
  }

  // A round green button with a white triangle: the game's own play button, which a child knows without words.
  function playButton() {
    var button = document.createElement('button');
    button.id = 'play-again';
    button.setAttribute('aria-label', 'Play again');
    button.innerHTML = '<svg viewBox="-50 -50 100 100" width="100%" height="100%" aria-hidden="true">' +
      '<circle r="44" fill="#5DBD55" stroke="#4A2A1A" stroke-width="6"/>' +
      '<path d="M-12 -22L24 0L-12 22Z" fill="#fff" stroke="#4A2A1A" stroke-width="5" stroke-linejoin="round"/></svg>';
    button.style.cssText = 'width:min(30vw,18vh);height:min(30vw,18vh);padding:0;border:0;background:none;' +
      'cursor:pointer;touch-action:manipulation';
    // The game's own touch handling keeps a touch from becoming a click, which a key still makes.
    var again = function () { location.reload(); };
    button.addEventListener('pointerup', again);
    button.addEventListener('click', again);
    return button;
  }

  Module.sayGoodbye = function () {
    if (document.getElementById('goodbye')) return;
    var goodbye = document.createElement('div');
    goodbye.id = 'goodbye';
    goodbye.style.cssText = 'position:fixed;inset:0;z-index:10;display:flex;flex-direction:column;' +
      'align-items:center;justify-content:center;gap:5vh;background:linear-gradient(#4FB8F2,#DFF6FF)';
    goodbye.appendChild(picture());
    goodbye.appendChild(playButton());
    document.body.appendChild(goodbye);
    // He is quiet, and listens no more: the sound and the microphone go with the game, and a touch on this face does
    // not bring them back. The way back in loads the page anew, with sound of its own.
    var sdl = Module.SDL2 || {};
    var stream = sdl.capture && sdl.capture.stream;
    if (stream) stream.getTracks().forEach(function (track) { track.stop(); });
    if (sdl.audioContext && sdl.audioContext.state !== 'closed') sdl.audioContext.close().catch(function () {});
  };

  // Only a page that the person came to from another goes back there; the first page of a tab or of an installed
  // game has none before it, and the blank one that a tab may begin with is no place to send anyone.
  Module.leavePage = function (entriesOfOurs) {
    Module.sayGoodbye();
    if (document.referrer && history.length > entriesOfOurs + 1) history.go(-1 - entriesOfOurs);
  };
})();
