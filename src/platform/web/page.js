// Runs in the page before the program starts. The user data folder SDL hands out lives under
// /libsdl; its files are kept in the browser's IndexedDB, loaded before main starts and written
// back each time the program has committed one.
//
// Each write-back is one IndexedDB transaction made and committed at once, inside the program's
// call: the commit is on its way to the browser's storage before that frame's work ends, and
// the files of one commit (a database and its log) land together or not at all.
var userData = {root: '/libsdl', db: null, stored: {}, writing: 0};  // stored: path -> true; writing: transactions not yet landed

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdirTree(userData.root);
  addRunDependency('user-data');
  var done = function () { removeRunDependency('user-data'); };
  var open;
  try {
    open = indexedDB.open('user-data', 1);
  } catch (e) {
    console.warn('user data: no IndexedDB here, nothing is kept (' + e + ')');
    return done();
  }
  open.onupgradeneeded = function () { open.result.createObjectStore('files'); };
  open.onerror = function () {
    console.warn('user data: cannot open IndexedDB, nothing is kept (' + open.error + ')');
    done();
  };
  open.onsuccess = function () {
    userData.db = open.result;
    var all = userData.db.transaction('files', 'readonly').objectStore('files').openCursor();
    all.onsuccess = function () {
      var cursor = all.result;
      if (!cursor) return done();
      var path = cursor.key;
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, cursor.value);
      userData.stored[path] = true;
      cursor.continue();
    };
    all.onerror = function () {
      console.error('user data: cannot read IndexedDB: ' + all.error);
      done();
    };
  };
});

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

Module['persistFiles'] = function () {
  if (!userData.db) return;
  var now = userDataFiles(userData.root, {});
  var tx = userData.db.transaction('files', 'readwrite', {durability: 'strict'});
  var files = tx.objectStore('files');
  // All of them, small as they are: a change time cannot tell two commits in one millisecond.
  Object.keys(now).forEach(function (path) { files.put(FS.readFile(path), path); });
  Object.keys(userData.stored).forEach(function (path) { if (!(path in now)) files.delete(path); });
  tx.onerror = function () { console.error('user data: cannot write IndexedDB: ' + tx.error); };
  // A failed transaction ends in an abort after its error.
  ++userData.writing;
  tx.oncomplete = tx.onabort = function () { --userData.writing; };
  if (tx.commit) tx.commit();
  userData.stored = now;
};

// How many write-backs the browser has not finished storing yet (for the browser tests).
Module['userDataWriting'] = function () { return userData.writing; };

// The program's named text queries for the page's scripts; null for an unknown name and
// before the program runs.
Module['pageHook'] = function (name) {
  if (!runtimeInitialized) return null;
  return Module['ccall']('platform_page_hook', 'string', ['string'], [name]);
};
