// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The name of a new high score; the edit box keeps the last name between games.
import { buildDialog } from './form.js';

export function nameDialog(page, lazy) {
  const seths = lazy(() => {
    const dialog = buildDialog(page, page.layout.seths, () => null, (result) => {
      page.core.ccall('kalvera_name_entered', null, ['number', 'string'],
                      [result === 'ok' ? 1 : 0, dialog.controls.txt.value]);
    });
    dialog.controls.txt.maxLength = page.layout.txtMaxLength;
    return dialog;
  });
  return {
    make: seths,
    show(score, name) {
      const { controls } = seths();
      controls.sl.textContent = String(score);
      controls.txt.value = name;
      seths().show(controls.txt);
      controls.txt.select();
    },
  };
}
