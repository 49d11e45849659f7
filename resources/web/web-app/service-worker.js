// The web app's service worker: it keeps the game's files for play without a network. Each is
// fetched from the network while there is one, past the browser's own cache, and kept, so that
// a new release's page takes the old one's place on the next visit; without a network, the
// copy kept is served.
const cacheName = 'quorvale-seabattle';
const files = ['./', 'index.html', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin) return;
  event.respondWith(fetch(event.request, {cache: 'no-cache'}).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(cacheName).then((cache) => cache.put(event.request, copy)));
    }
    return response;
  }).catch(() => caches.match(event.request, {ignoreSearch: true}).then((kept) => kept || Response.error())));
});
