// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The dialogs are made on first use, or each in a task of its own once the core is up,
// whichever comes first: the first view waits for none of them. Those made so far are fitted
// to the window at the dialogs' scale.
import { margin } from '../layout.js';

export function dialogMaker(page) {
  const made = [];
  const fit = (d, a) => d.fit((a.width - 2 * margin) / a.dialogScale - 2);
  page.arranged.push((a) => {
    document.documentElement.style.setProperty('--dialog-scale', String(a.dialogScale));
    for (const d of made)
      fit(d, a);
  });
  // `make` once, on the first call of what this returns.
  return (make) => {
    let dialog = null;
    return () => {
      if (dialog === null) {
        dialog = make();
        made.push(dialog);
        if (page.arrangement)
          fit(dialog, page.arrangement);
      }
      return dialog;
    };
  };
}
