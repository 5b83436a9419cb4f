// Keeps the page's files for offline play. The build writes its own version below, so a new
// build is a new worker with a new cache, and the old cache goes when it takes over.
const VERSION = '@VERSION@';
const CACHE = 'donutdrop-' + VERSION;
const FILES = ['./', 'index.html', 'donutdrop.js', 'donutdrop.wasm', 'donutdrop.data',
               'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('donutdrop-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The network first, so a player online always gets the newest build; the cache when the
// network fails. The address's options do not make another file.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok && new URL(event.request.url).origin === self.location.origin) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.match(event.request, {ignoreSearch: true, cacheName: CACHE})
    .then((hit) => hit || caches.match(event.request, {ignoreSearch: true}))
    .then((hit) => hit || Response.error())));
});
