// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The worker that keeps the site for offline play. A new build's worker that takes over from
// the one that served this page: before the first game the page starts again on the new
// build; in a game it plays on with what it has loaded.
export function keepOffline(page) {
  navigator.serviceWorker?.register('sw.js').catch(() => {});
  if (navigator.serviceWorker?.controller) {
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (page.core._kalvera_played() === 0 && !page.dialogOpen())
        location.reload();
    });
  }
}
