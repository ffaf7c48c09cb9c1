// The player's files live in the browser's IndexedDB. Before the game starts, the data folder
// is filled from it; after every write (and when the page is hidden) it is written back.
var inkfrontDataDir = '/persist/Inkfront';
Module['arguments'] = (Module['arguments'] || []).concat(['--data-dir', inkfrontDataDir]);
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdirTree(inkfrontDataDir);
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('inkfront-storage');
  FS.syncfs(true, function (error) {
    if (error) console.warn('inkfront: the saved profile could not be read from the browser storage: ' + error);
    // The mount point's folder may not be in the storage yet.
    try { FS.mkdirTree(inkfrontDataDir); } catch (e) {}
    removeRunDependency('inkfront-storage');
  });
});

// One write to IndexedDB at a time; calls during a write ask for one more afterwards, so the
// last change always reaches the storage.
var inkfrontPersisting = false;
var inkfrontPersistAgain = false;
Module['inkfrontPersisted'] = 0;  // writes finished, for the page's tests
Module['inkfrontPersist'] = function () {
  if (inkfrontPersisting) {
    inkfrontPersistAgain = true;
    return;
  }
  inkfrontPersisting = true;
  FS.syncfs(false, function (error) {
    inkfrontPersisting = false;
    if (error) console.warn('inkfront: the profile could not be written to the browser storage: ' + error);
    else Module['inkfrontPersisted']++;
    if (inkfrontPersistAgain) {
      inkfrontPersistAgain = false;
      Module['inkfrontPersist']();
    }
  });
};
