// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The 10 ms timer: each callback hands the core the monotonic clock, and the core runs the
// ticks due, so that late callbacks catch up. It runs only while the core wants ticks, so a
// waiting game costs nothing.
export function makeTimer(page, isActive) {
  const timer = { running: false, handle: 0, ticks: 0 };
  function onTimer() {
    timer.handle = 0;
    timer.ticks += page.core._kalvera_timer(performance.now(), isActive() ? 1 : 0);
    if (timer.running && timer.handle === 0)
      timer.handle = setTimeout(onTimer, page.layout.timerInterval);
  }
  timer.set = (running) => {
    if (running === timer.running)
      return;
    timer.running = running;
    clearTimeout(timer.handle);
    timer.handle = 0;
    if (running)
      timer.handle = setTimeout(onTimer, page.layout.timerInterval);
  };
  return timer;
}
