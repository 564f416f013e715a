// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The page offline: every file of one build kept in a cache named by the build's content, the
// game served from it, the network asked only for what it does not hold. A new build's worker
// fills its own cache whole before it takes over, and then drops the older ones, so a visit
// runs one build, never a mix. Everything is relative to this file's place: any path works.
// The build writes the two names below (web/ServiceWorker.cmake).
'use strict';

const build = '@KALVERA_BUILD@';
const files = [@KALVERA_FILES@];
const cacheName = `kalvera-${build}`;
const scope = self.registration.scope;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(cacheName);
    // Past the HTTP cache, so an older build's files cannot come back from it.
    await cache.addAll(files.map((name) => new Request(new URL(name, scope), { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('kalvera-') && name !== cacheName)
        await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  url.search = '';
  url.hash = '';
  if (event.request.method !== 'GET' || !url.href.startsWith(scope))
    return;
  // The folder itself is its page.
  const name = url.href === scope ? 'index.html' : url.href.slice(scope.length);
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    return (await cache.match(new URL(name, scope).href)) ?? fetch(event.request);
  })());
});
