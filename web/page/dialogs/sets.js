// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings: built from the core's list of controls, loaded from the list it hands over when
// opened and given back by the same index when closed; the core checks what comes back.
import { checkBox, radioGroup, spinEdit } from './controls.js';
import { buildDialog } from './form.js';

export function settingsDialog(page, lazy) {
  const { layout } = page;
  const sets = lazy(() => buildDialog(page, layout.sets, (c, index) => {
    if (c.kind === 'RadioGroup')
      return radioGroup(c, c.items);
    if (c.kind === 'CheckBox')
      return checkBox(c);
    if (c.kind === 'SpinEdit')
      return spinEdit(page, c, index);
    return null;
  }, () => {
    sets().elements.forEach((element, i) => {
      const kind = layout.sets.controls[i].kind;
      const choice = kind === 'CheckBox' ? Number(element.input.checked)
                   : kind === 'RadioGroup' ? element.selected() : 0;
      page.core.ccall('kalvera_settings_value', null, ['number', 'number', 'string'],
                      [i, choice, kind === 'SpinEdit' ? element.edit.value : '']);
    });
    page.core._kalvera_settings_closed();
  }));
  return {
    make: sets,
    show(list) {
      const { elements } = sets();
      list.forEach((c, i) => {
        if (c.kind === 'SpinEdit')
          elements[i].edit.value = c.text;
        else if (c.kind === 'CheckBox')
          elements[i].input.checked = c.choice !== 0;
        else if (c.kind === 'RadioGroup')
          elements[i].select(c.choice);
      });
      sets().show(sets().controls.Button1);
    },
  };
}
