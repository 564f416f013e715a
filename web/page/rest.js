// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The rest of the page, run once the first view is up: the module with the core, the object
// `front` that carries out what the core asks (web/library.js calls it), the timer, the menu,
// the dialogs, touch, the game pads, the legend and the worker for offline play. Each part is
// made in a task of its own, so that none holds the page up for long.
import Kalvera from 'kalvera-module';

import { isActive, watchActivation } from './activation.js';
import { dialogMaker } from './dialogs/made.js';
import { settingsDialog } from './dialogs/sets.js';
import { nameDialog } from './dialogs/seths.js';
import { tableDialog } from './dialogs/viewhs.js';
import { watchGamepads } from './gamepad.js';
import { fillLegend } from './legend.js';
import { makeMenu } from './menu.js';
import { keepOffline } from './offline.js';
import { makeTimer } from './timer.js';
import { watchTouch } from './touch.js';
import { makeWords } from './words.js';

const nextTask = () => new Promise((resolve) => setTimeout(resolve));

export async function start(page, view, keys) {
  const timer = makeTimer(page, isActive);
  const activationChanged = watchActivation(page);
  const touch = watchTouch(page, () => {
    page.fit();
    fillLegend(page);
  });
  const menu = makeMenu(page, touch.stroking);
  page.closeMenu = menu.close;
  const lazy = dialogMaker(page);
  const sets = settingsDialog(page, lazy);
  const seths = nameDialog(page, lazy);
  const viewhs = tableDialog(page, lazy);
  const words = makeWords();
  const front = {
    paintView: view.paint,
    updateStatus: view.status,
    openMenu: menu.open,
    showSettings: sets.show,
    askName: seths.show,
    showHighScores: viewhs.show,
    setTimer: timer.set,
    describeView: words.describeView,
    announce: words.announce,
    // Exit: a page cannot always close its tab; what it can do is stop and leave nothing behind.
    closeWindow() {
      timer.set(false);
      window.close();
      document.body.replaceChildren();
      document.title = '';
    },
  };
  const core = await Kalvera({ front });
  page.core = core;
  core._kalvera_start();
  page.focusGame();
  activationChanged();
  keys.replay();
  watchGamepads(page);
  // For the benchmark and the tests: the timer, the module and the layout, once the view is
  // drawn from the sheet it keeps.
  view.settled().then(() => {
    window.kalvera = { core, timer, isActive, arrangement: () => page.arrangement };
  });

  // Then the buttons, the legend (open for a newcomer where it fits beside the view; it folds
  // away at a click), the menu, the dialogs, both tile sheets and the worker.
  const steps = [
    () => {
      touch.makeButtons();
      page.fit();
    },
    () => {
      fillLegend(page);
      page.legend.open = !page.touch && page.view.getBoundingClientRect().left >= 200;
    },
    menu.make, sets.make, seths.make, viewhs.make,
    () => {
      view.loadSheets();
      keepOffline(page);
    },
  ];
  for (const step of steps) {
    await nextTask();
    step();
  }
  performance.mark('kalvera-ready');
}
