// Linked into the browser's programs with --js-library, in place of two functions of Emscripten's runtime.
//
// A call that may throw goes from the program out to JavaScript and back in through its table of functions. Linked
// for size, the runtime asks the table for the function anew at every such call, and that took a tenth of the time
// of a tour of the house. These keep the table's functions in an array as they are first asked for, as a build for
// speed does.
mergeInto(LibraryManager.library, {
  $tableMirror: [],

  $setWasmTableEntry__internal: true,
  $setWasmTableEntry__deps: ['$tableMirror'],
  $setWasmTableEntry: function(index, func) {
    wasmTable.set(index, func);
    tableMirror[index] = func;
  },

  $getWasmTableEntry__internal: true,
  $getWasmTableEntry__deps: ['$tableMirror'],
  $getWasmTableEntry: function(index) {
    var func = tableMirror[index];
    if (!func) {
      if (index >= tableMirror.length) tableMirror.length = index + 1;
      tableMirror[index] = func = wasmTable.get(index);
    }
    return func;
  },
});
