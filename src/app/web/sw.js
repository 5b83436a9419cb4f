// Keeps the page's files for offline play and serves them from that copy at once, online or
// not, so a slow or dead network never keeps the player waiting. Each build's files are kept
// together in a cache of their own, named after the build's version (`version.txt`, written
// by the build), and served together, never mixed with another build's: a page gets all its
// files from the build its address was served from. Each visit asks the network in the
// background whether there is a new build; when there is, its files are kept beside the old
// ones, and once they all are, the new build is the copy the next visit opens. The old copy
// goes at the visit after that, when no page still loading can want it.
const FILES = ['./', 'index.html', 'donutdrop.js', 'donutdrop.wasm', 'donutdrop.data',
               'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];
const KEPT = new Set(FILES.map((f) => new URL(f, self.location).href));
const PREFIX = 'donutdrop-';
const MARK = PREFIX + 'current';  // holds the version of the build served
const ASK_LIMIT_MS = 30000;        // a question to a dead network is given up after this
const servedTo = new Map();        // page (client id) -> the version its address came from

function currentVersion() {
  return caches.open(MARK).then((mark) => mark.match('version')).then((r) => (r ? r.text() : null));
}

// The server's version, straight from it.
function serverVersion() {
  const ask = new AbortController();
  const limit = setTimeout(() => ask.abort(), ASK_LIMIT_MS);
  return fetch('version.txt', {cache: 'no-store', signal: ask.signal})
    .then((r) => (r.ok ? r.text() : Promise.reject(new Error('version.txt: ' + r.status))))
    .then((text) => text.trim())
    .finally(() => clearTimeout(limit));
}

// Keeps the server's build when it is not the one served, then serves it from the next visit
// on. A build that changed on the server while its files were fetched is not kept.
let taking = null;
function takeNewBuild() {
  if (!taking) {
    taking = currentVersion()
      .then((current) => (current ? dropAllBut(current) : null))
      .then(() => Promise.all([serverVersion(), currentVersion()]))
      .then(([version, current]) => (version === current ? null : keepBuild(version)))
      .finally(() => { taking = null; });
  }
  return taking;
}

function keepBuild(version) {
  // Asked again of the server, which answers "not modified" for what the browser has just
  // loaded: a first visit downloads each file once.
  return caches.open(PREFIX + version)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, {cache: 'no-cache'}))))
    .then(() => serverVersion())
    .then((still) => (still === version
      ? caches.open(MARK).then((mark) => mark.put('version', new Response(version)))
      : caches.delete(PREFIX + version)));
}

function dropAllBut(version) {
  return caches.keys().then((keys) => Promise.all(
    keys.filter((k) => k.startsWith(PREFIX) && k !== MARK && k !== PREFIX + version).map((k) => caches.delete(k))));
}

self.addEventListener('install', (event) => {
  event.waitUntil(takeNewBuild().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

// The address's options do not make another file. Anything else the page asks for goes to
// the network as if there were no worker.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || !KEPT.has(url.origin + url.pathname)) return;
  const page = event.request.mode === 'navigate';
  if (page) event.waitUntil(takeNewBuild().catch(() => {}));
  const pinned = page ? undefined : servedTo.get(event.clientId);
  event.respondWith((pinned ? Promise.resolve(pinned) : currentVersion())
    .then((version) => {
      if (page && event.resultingClientId && version) servedTo.set(event.resultingClientId, version);
      return version ? caches.match(event.request, {ignoreSearch: true, cacheName: PREFIX + version}) : null;
    })
    .then((hit) => hit || fetch(event.request))
    .catch(() => Response.error()));
});
