// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the whole site after the first visit, so that it works with the network gone. The
// cache is named by the files' digest: a new build installs a new cache and drops the old one.
const cacheName = 'tubepi-@DIGEST@';
const files = [
  './',
@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cached file first: the site changes only with a new service worker. A design in the
// address is the same page.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, {ignoreSearch: true}))
    .then((cached) => cached || fetch(event.request)));
});
