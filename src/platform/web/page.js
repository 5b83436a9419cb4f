// Runs in the page before the program starts. The user data folder SDL hands out lives under
// /libsdl; its files are kept in the browser's IndexedDB, loaded before main starts and written
// back each time the program has committed one.
//
// Each write-back is one IndexedDB transaction made at once, inside the program's call: the
// commit is on its way to the browser's storage before that frame's work ends, and the files
// of one commit (the settings file and any file set aside beside it) land together or not at all.
//
// Every tab of the game has its own copy in memory and all of them write the same storage. A
// version stored with the files names the copy stored; a tab writes over it only when its
// own copy already holds that one. When another tab stored a copy since, this tab takes that
// copy in, the program lays over it what of its own the storage lacks, and that is written.
//
// Storage may fail under the page (quota, the site's data cleared, the database deleted): the
// game plays on, a failed write-back is tried again until one lands, and userDataKept() says
// meanwhile that progress is not being kept.
var userData = {
  root: '/libsdl',
  incoming: '/incoming',           // where another tab's copy is put for the program to take in
  versionKey: 'version',           // beside the files, whose keys are paths
  db: null,                        // the open connection; null while there is none
  opening: false,
  tab: Date.now().toString(36) + Math.random().toString(36).slice(2),
  writes: 0,
  known: new Set(),                // the stored versions this tab's files hold all of
  writing: 0,                      // transactions not yet finished
  failing: false,                  // a write-back failed and none has landed since
  retry: null,
  retryDelay: 1000,
  takingIn: false,
  takeInAgain: null,               // null, or whether a take-in asked for meanwhile must write
  channel: typeof BroadcastChannel === 'function' ? new BroadcastChannel('user-data') : null
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdirTree(userData.root);
  addRunDependency('user-data');
  var done = function () { removeRunDependency('user-data'); };
  var unavailable = function (why) {
    userData.failing = true;
    console.warn('user data: IndexedDB is unavailable (' + why + '); progress is not kept');
    done();
  };
  openUserData(function (db) {
    userData.db = db;
    try {
      readCopy(db, function (copy) {
        Object.keys(copy.files).forEach(function (path) { writeUserFile(path, copy.files[path]); });
        if (copy.version !== undefined) userData.known.add(copy.version);
        done();
      }, unavailable);
    } catch (e) {
      unavailable(e);
    }
  }, unavailable);
});

function openUserData(onOpen, onFail) {
  var open;
  try {
    open = indexedDB.open('user-data', 1);
  } catch (e) {
    return onFail(e);
  }
  open.onupgradeneeded = function () { open.result.createObjectStore('files'); };
  open.onerror = function () { onFail(open.error); };
  open.onsuccess = function () {
    var db = open.result;
    // A page deleting or upgrading the database waits until this connection closes; the
    // browser closes it itself when the site's data is cleared.
    db.onversionchange = function () { dropConnection(db, 'the database is being deleted'); };
    db.onclose = function () { dropConnection(db, 'the browser closed the database'); };
    onOpen(db);
  };
}

function dropConnection(db, why) {
  if (!db || userData.db !== db) return;
  userData.db = null;
  db.close();
  saveFailed(why);
  reconnect();
}

function reconnect() {
  if (userData.db || userData.opening) return;
  userData.opening = true;
  openUserData(function (db) {
    userData.opening = false;
    userData.db = db;
    writeBack();
  }, function (e) {
    userData.opening = false;
    saveFailed(e);
  });
}

// The stored copy as one transaction saw it: its version (undefined when none is stored) and
// its files by path.
function readCopy(db, onRead, onFail) {
  var copy = {version: undefined, files: {}};
  var tx = db.transaction('files', 'readonly');
  var all = tx.objectStore('files').openCursor();
  all.onsuccess = function () {
    var at = all.result;
    if (!at) return;
    if (at.key === userData.versionKey) copy.version = at.value;
    else copy.files[at.key] = at.value;
    at.continue();
  };
  tx.oncomplete = function () { onRead(copy); };
  tx.onabort = function () { onFail(tx.error); };
}

function writeUserFile(path, data) {
  FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
  FS.writeFile(path, data);
}

// Every file under the folder. A database's "-shm" file is memory shared
// between the connections of one run, never kept: without it the next run rebuilds the index
// from the write-ahead log, as after a crash, and sees every commit.
function userDataFiles(folder, out) {
  FS.readdir(folder).forEach(function (name) {
    if (name === '.' || name === '..') return;
    var path = folder + '/' + name;
    var stat = FS.stat(path);
    if (FS.isDir(stat.mode)) userDataFiles(path, out);
    else if (!/-shm$/.test(name)) out[path] = true;
  });
  return out;
}

function removeTree(path) {
  if (!FS.analyzePath(path).exists) return;
  FS.readdir(path).forEach(function (name) {
    if (name === '.' || name === '..') return;
    var inside = path + '/' + name;
    if (FS.isDir(FS.stat(inside).mode)) removeTree(inside);
    else FS.unlink(inside);
  });
  FS.rmdir(path);
}

Module['persistFiles'] = function () { writeBack(); };

// Nothing here may throw into the program: storage failing under the page must not stop it.
function writeBack() {
  try {
    if (userData.db) startWriteBack(userData.db);
    else reconnect();
  } catch (e) {
    // The connection is closing when the browser took it away and has not said so yet.
    if (userData.db && e && e.name === 'InvalidStateError') dropConnection(userData.db, e);
    else saveFailed(e);
  }
}

function startWriteBack(db) {
  var commit = Module['_platform_settings_commits']();
  var version = userData.tab + ':' + (++userData.writes);
  // The stored copies these files hold. A take-in puts a new set in its place, so a write-back
  // begun before a take-in never overwrites the copy taken in with files that lack it.
  var holds = userData.known;
  var tx = db.transaction('files', 'readwrite', {durability: 'strict'});
  ++userData.writing;
  tx.oncomplete = function () {
    --userData.writing;
    Module['_platform_settings_stored'](commit);
    saveLanded();
    if (userData.channel) userData.channel.postMessage(version);
  };
  tx.onabort = function () {
    // Another tab's copy is taken in first; its write-back follows this one's end.
    if (tx.superseded) takeIn(true);
    else saveFailed(tx.error || tx.failure || 'the write was aborted');
    --userData.writing;
  };
  try {
    var files = tx.objectStore('files');
    var stored = files.get(userData.versionKey);
    // Nothing stored is a first visit or the site's data cleared: this tab's copy is all there is.
    stored.onsuccess = function () {
      if (stored.result !== undefined && !holds.has(stored.result)) {
        tx.superseded = true;
        tx.abort();
      } else if (tx.commit) {
        tx.commit();
      }
    };
    // All of them, small as they are: a change time cannot tell two commits in one millisecond.
    files.clear();
    var now = userDataFiles(userData.root, {});
    Object.keys(now).forEach(function (path) { files.put(FS.readFile(path), path); });
    files.put(version, userData.versionKey);
    holds.add(version);
  } catch (e) {
    tx.failure = e;
    tx.abort();
  }
}

// Reads the stored copy and, when this tab's copy does not hold it, hands it to the program,
// whose commit on top writes the two together. `mustWrite`: this tab's last write-back gave
// way, so it writes even when nothing newer is found.
function takeIn(mustWrite) {
  if (userData.takingIn) {
    userData.takeInAgain = userData.takeInAgain || mustWrite;
    return;
  }
  if (!userData.db) return reconnect();
  userData.takingIn = true;
  ++userData.writing;
  var finish = function () {
    userData.takingIn = false;
    --userData.writing;
    var again = userData.takeInAgain;
    userData.takeInAgain = null;
    if (again !== null) takeIn(again);
  };
  try {
    readCopy(userData.db, function (copy) {
      try {
        if (copy.version !== undefined && !userData.known.has(copy.version)) replaceCopy(copy);
        else if (mustWrite) writeBack();
      } catch (e) {
        saveFailed(e);
      }
      finish();
    }, function (e) {
      saveFailed(e);
      finish();
    });
  } catch (e) {
    saveFailed(e);
    finish();
  }
}

function replaceCopy(copy) {
  removeTree(userData.incoming);
  Object.keys(copy.files).forEach(function (path) {
    // The settings file goes where the program takes it from; files set aside
    // by the other tab join this tab's own.
    if (/\.store$/.test(path)) writeUserFile(userData.incoming + path, copy.files[path]);
    else if (!FS.analyzePath(path).exists) writeUserFile(path, copy.files[path]);
  });
  userData.known = new Set([copy.version]);
  if (!Module['ccall']('platform_settings_replaced', 'number', ['string'], [userData.incoming]))
    console.warn('user data: the copy another tab stored cannot be opened');
}

if (userData.channel) {
  userData.channel.onmessage = function (event) {
    // Between frames: the display and the next level follow what another tab stored.
    if (runtimeInitialized && !userData.known.has(event.data)) takeIn(false);
  };
}

// Logged once per stretch of failures, however many commits fail meanwhile.
function saveFailed(why) {
  if (!userData.failing) console.warn('user data: cannot save to IndexedDB (' + why + '); trying again');
  userData.failing = true;
  if (userData.retry !== null) return;
  userData.retry = setTimeout(function () {
    userData.retry = null;
    writeBack();
  }, userData.retryDelay);
  userData.retryDelay = Math.min(2 * userData.retryDelay, 10000);
}

function saveLanded() {
  if (userData.failing) console.log('user data: saving to IndexedDB works again');
  userData.failing = false;
  userData.retryDelay = 1000;
  clearTimeout(userData.retry);
  userData.retry = null;
}

// Whether the program's commits reach the browser's storage: false while it is unavailable
// or refusing writes.
Module['userDataKept'] = function () { return userData.db !== null && !userData.failing; };

// How many write-backs the browser has not finished storing yet, one more while a failed one
// waits to be tried again (for the browser tests).
Module['userDataWriting'] = function () { return userData.writing + (userData.failing ? 1 : 0); };

// The program's named text queries for the page's scripts; null for an unknown name and
// before the program runs.
Module['pageHook'] = function (name) {
  if (!runtimeInitialized) return null;
  return Module['ccall']('platform_page_hook', 'string', ['string'], [name]);
};

// A main loop that rests asks for no frames; anything from outside wakes it. SDL's own handlers
// and the page's touch handlers have queued the event by the time the woken frame runs.
Module['wakeOnInput'] = function () {
  var wake = function () { Module['ccall']('platform_page_wake', null, [], []); };
  ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'touchstart', 'touchmove', 'touchend', 'touchcancel',
   'mousedown', 'mousemove', 'mouseup', 'wheel', 'keydown', 'keyup', 'resize', 'focus', 'blur', 'orientationchange',
   'gamepadconnected', 'gamepaddisconnected'].forEach(function (type) {
    window.addEventListener(type, wake, {capture: true, passive: true});
  });
  document.addEventListener('visibilitychange', wake);
};
