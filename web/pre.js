// Runs before the game starts: keeps the saved-game folder in IndexedDB (read in before main
// reads the save, written out after each flush), lets one page of the site at a time write it
// (a Web Lock held for the page's life; the game tells a second page it does not save), fetches
// each music track when the game first plays it and keeps it in IndexedDB, wakes the sound on the
// first gesture (browsers keep it silent until one) and writes the files a test page hands over.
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

// The music: left out of the preloaded data, each track is fetched when the game first plays it
// (its address, from the page's music table, names its content) and kept in IndexedDB, so a later
// visit reads it from there. The game asks through Module.brakmoorMusic* and polls each frame;
// until a track has come it plays on without it. A failed fetch is told once; a later playback
// of the track tries again. Module.brakmoorMusicLog records what happened, for the page's tests.
(function () {
  var states = {};  // path -> 0 fetching, 1 arrived, -1 failed
  var told = false;
  var store = null;  // a promise of the database, or of null where there is none
  Module.brakmoorMusicLog = [];
  function log(path, what) {
    Module.brakmoorMusicLog.push({ path: path, what: what, at: performance.now(),
                                   frames: Module._brakmoor_frames ? Module._brakmoor_frames() : 0 });
  }
  function idOf(path) { return path.substring(path.lastIndexOf('/') + 1).replace(/\.ogg$/, ''); }
  function addressOf(path) { return (Module.brakmoorMusic || {})[idOf(path)]; }
  function database() {
    if (store) return store;
    store = new Promise(function (resolve) {
      // A browser that never answers fetches every time rather than never playing.
      var timer = setTimeout(function () { resolve(null); }, 3000);
      function done(db) { clearTimeout(timer); resolve(db); }
      try {
        var open = window.indexedDB.open('brakmoor-music', 1);
        open.onupgradeneeded = function () { open.result.createObjectStore('tracks'); };
        open.onsuccess = function () { done(open.result); };
        open.onerror = function () { done(null); };
        open.onblocked = function () { done(null); };
      } catch (e) {
        done(null);
      }
    });
    return store;
  }
  function stored(db, id, address) {
    return new Promise(function (resolve) {
      if (!db) return resolve(null);
      try {
        var get = db.transaction('tracks').objectStore('tracks').get(id);
        get.onsuccess = function () {
          var v = get.result;
          resolve(v && v.address === address ? v.bytes : null);
        };
        get.onerror = function () { resolve(null); };
      } catch (e) {
        resolve(null);
      }
    });
  }
  function keep(db, id, address, bytes) {
    if (!db) return;
    // One entry per track: a new build's track replaces the old one.
    try {
      db.transaction('tracks', 'readwrite').objectStore('tracks').put({ address: address, bytes: bytes }, id);
    } catch (e) {}
  }
  Module.brakmoorMusicOffers = function (path) { return addressOf(path) ? 1 : 0; };
  Module.brakmoorMusicState = function (path) { return path in states ? states[path] : -1; };
  Module.brakmoorMusicStarted = function (path) { log(path, 'started'); };
  Module.brakmoorMusicFetch = function (path) {
    var id = idOf(path), address = addressOf(path);
    states[path] = 0;
    log(path, 'requested');
    function arrived(bytes, how) {
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes);
      states[path] = 1;
      log(path, how);
    }
    function failed(why) {
      states[path] = -1;
      log(path, 'failed');
      if (told) return;
      told = true;
      console.warn('brakmoor: the music could not be loaded (' + why + '): the game plays on without it');
      if (Module.brakmoorNoMusic) Module.brakmoorNoMusic();
    }
    database().then(function (db) {
      return stored(db, id, address).then(function (bytes) {
        if (bytes) return arrived(bytes, 'stored');
        return fetch(address).then(function (response) {
          if (!response.ok) throw new Error('HTTP ' + response.status);
          return response.arrayBuffer();
        }).then(function (buffer) {
          var bytes = new Uint8Array(buffer);
          arrived(bytes, 'fetched');
          keep(db, id, address, bytes);
        });
      });
    }).catch(function (e) { failed(e && e.message ? e.message : e); });
  };
})();
