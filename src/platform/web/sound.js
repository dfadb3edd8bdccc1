// SDL's sound calls two helpers of the page's runtime that Emscripten includes only for its own build of SDL.
//
// SDL hands its AudioContext to the first as it makes it, before any touch, and the browser holds it suspended until
// a person has touched the page. A touch counts once the finger lifts, so the context is resumed then (and after a key),
// as often as the browser suspends it again.
function autoResumeAudioContext(context) {
  function resume() {
    if (context.state === 'suspended') context.resume();
  }
  ['touchend', 'pointerup', 'keydown'].forEach(function (type) {
    addEventListener(type, resume, {capture: true});
  });
}

// The second calls a function of the program by its place in the table, as SDL's sound does for each block.
function dynCall(signature, pointer, args) {
  return wasmTable.get(pointer).apply(null, args || []);
}
