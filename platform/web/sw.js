// The site's files are kept in the browser's cache: a second visit starts at once, without waiting for
// the network, and the game plays offline. Each build writes its own VERSION (a digest of the files), so
// a new build makes the browser install this worker afresh: it fetches the new files into a cache of
// their own and, once it takes over, drops the old one. The running page keeps the files it started with.
'use strict';
const VERSION = '@VERSION@';
const CACHE = 'lumette-' + VERSION;
const FILES = ['./', 'index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest',
               'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  // Straight from the server, never from the browser's ordinary cache: the files must be this build's.
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('lumette-') && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's query holds the game's arguments (?seed=7): the same page answers them all.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
    .then((hit) => hit || fetch(request)));
});
