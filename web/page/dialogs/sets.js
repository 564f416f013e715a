// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings: the controls show the core's state when opened and give it back when closed.
import { checkBox, radioGroup, spinEdit } from './controls.js';
import { buildDialog } from './form.js';

export function settingsDialog(page, lazy) {
  const { layout } = page;
  const sets = lazy(() => buildDialog(page, layout.sets, (c) => {
    if (c.kind === 'RadioGroup')
      return radioGroup(c, layout[`${c.name}Items`]);
    if (c.kind === 'CheckBox')
      return checkBox(c);
    if (c.kind === 'SpinEdit')
      return spinEdit(page, c);
    return null;
  }, () => {
    // The controls back by the core's table of settings, the spin edits checked first.
    const s = sets().controls;
    layout.settings.forEach(({ name, control }, i) => {
      if (control === 'SpinEdit')
        s[name].check();
      const choice = control === 'CheckBox' ? Number(s[name].input.checked)
                   : control === 'RadioGroup' ? s[name].selected() : 0;
      page.core.ccall('kalvera_settings_control', null, ['number', 'number', 'string'],
                      [i, choice, control === 'SpinEdit' ? s[name].edit.value : '']);
    });
    page.core._kalvera_settings_closed();
  }));
  return {
    make: sets,
    show(state) {
      const s = sets().controls;
      for (const { name, control } of layout.settings) {
        if (control === 'SpinEdit')
          s[name].edit.value = state[name];
        else if (control === 'CheckBox')
          s[name].input.checked = state[name];
        else
          s[name].select(state[name]);
      }
      sets().show(s.Button1);
    },
  };
}
