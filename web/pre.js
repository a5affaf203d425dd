// Runs before the game starts: keeps the saved-game folder in IndexedDB (read in before main
// reads the save, written out after each flush), lets one page of the site at a time write it
// (a Web Lock held for the page's life; the game tells a second page it does not save), wakes
// the sound on the first gesture (browsers
// keep it silent until one) and writes the files a test page hands over.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/save';
  FS.mkdir(folder);

  var files = (typeof window !== 'undefined' && window.brakmoorFiles) || {};
  Object.keys(files).forEach(function (path) {
    var dir = path.substring(0, path.lastIndexOf('/'));
    if (dir) FS.mkdirTree(dir);
    FS.writeFile(path, files[path]);
  });

  var stored = true;
  function refuse(why) {
    if (!stored) return;
    stored = false;
    console.warn('brakmoor: no browser storage (' + why + '): progress is not kept');
    if (Module.brakmoorNoStorage) Module.brakmoorNoStorage();
  }
  try {
    if (!window.indexedDB) throw new Error('no IndexedDB');
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    refuse(e && e.message ? e.message : e);
  }

  // One write at a time; a flush during a write is written once that one ends.
  var writing = false, again = false;
  Module.brakmoorSyncOut = function () {
    // A page without the lock never writes its copy, older than the holder's, over the save.
    if (!stored || Module.brakmoorSaveLock === false) return;
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (err) {
      writing = false;
      if (err) refuse(err && err.message ? err.message : err);
      if (again) { again = false; Module.brakmoorSyncOut(); }
    });
  };
  Module.brakmoorSaveWritten = function () { return !writing && !again; };
  window.addEventListener('pagehide', function () { Module.brakmoorSyncOut(); });

  if (!stored) return;
  // Asked before the save is read in; without Web Locks, Module.brakmoorSaveLock stays undefined
  // and the game saves unguarded.
  if (navigator.locks && navigator.locks.request) {
    addRunDependency('brakmoor-lock');
    try {
      navigator.locks.request('brakmoor-save', { ifAvailable: true }, function (lock) {
        Module.brakmoorSaveLock = !!lock;
        removeRunDependency('brakmoor-lock');
        if (lock) return new Promise(function () {});  // held until the page goes
      }).catch(function () { removeRunDependency('brakmoor-lock'); });
    } catch (e) {
      removeRunDependency('brakmoor-lock');
    }
  }
  addRunDependency('brakmoor-save');
  var done = false;
  function finish(err) {
    if (done) return;
    done = true;
    if (err) refuse(err && err.message ? err.message : err);
    removeRunDependency('brakmoor-save');
  }
  // A browser that never answers plays on without its storage rather than never starting.
  var timer = setTimeout(function () { finish('no answer from IndexedDB'); }, 5000);
  try {
    FS.syncfs(true, function (err) { clearTimeout(timer); finish(err); });
  } catch (e) {
    clearTimeout(timer);
    finish(e && e.message ? e.message : e);
  }
});

(function () {
  function wake() {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    document.addEventListener(type, wake, true);
  });
})();
