// Runs before main: the save folder lives in the browser's database (IndexedDB) and is read into memory
// before the game starts, so the first frame already sees the saved progress. Without IndexedDB (some
// private windows) the game still runs, on a folder that lasts as long as the page.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/data');
  try {
    FS.mount(IDBFS, {}, '/data');
  } catch (e) {
    console.warn('lumette: no browser storage; progress lasts until the page closes');
    return;
  }
  addRunDependency('lumette-data');
  FS.syncfs(true, function(err) {
    if (err) console.warn('lumette: the saved progress could not be read from the browser storage: ' + err);
    removeRunDependency('lumette-data');
  });
});
