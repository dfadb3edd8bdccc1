// SDL's sound hands its AudioContext to a helper of the page's runtime, which Emscripten includes only for its own
// build of SDL (cmake/web.cmake asks for it). Linked with --js-library, this one stands in place of the runtime's.
mergeInto(LibraryManager.library, {
  // Every AudioContext that SDL has made and not yet closed.
  $soundContexts: [],

  // SDL hands its AudioContext to this as it makes it, before any touch, and the browser holds it suspended until a
  // person has touched the page. Only the events that carry the person's activation may resume it: a touch counts once
  // the finger lifts, not as it lands. A resume that the browser refuses is tried again at the next such event, and so
  // is one after the browser has suspended the context again (a phone does when a call comes, or the page is hidden).
  $autoResumeAudioContext__deps: ['$soundContexts'],
  $autoResumeAudioContext: function(context) {
    if (!soundContexts.length) {
      var resume = function() {
        for (var i = soundContexts.length - 1; i >= 0; --i) {
          var state = soundContexts[i].state;
          if (state === 'closed') {
            soundContexts.splice(i, 1);
          } else if (state !== 'running') {
            // Refused without the person's activation: nothing to tell, the next event tries again.
            soundContexts[i].resume().catch(function() {});
          }
        }
      };
      ['touchend', 'pointerup', 'click', 'keydown'].forEach(function(type) {
        addEventListener(type, resume, {capture: true});
      });
    }
    soundContexts.push(context);
  },
});
