// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings' controls: radio groups, check boxes and spin edits.
import { textBox } from './form.js';

// A radio button or check box with its caption, both clickable.
function labelled(type, text) {
  const label = document.createElement('label');
  const input = document.createElement('input');
  input.type = type;
  const caption = document.createElement('span');
  caption.textContent = text;
  label.title = text;
  label.append(input, caption);
  label.input = input;
  return label;
}

export function radioGroup(c, items) {
  const group = document.createElement('fieldset');
  const legend = document.createElement('legend');
  legend.textContent = c.text;
  group.append(legend);
  items.forEach((text, index) => {
    const label = labelled('radio', text);
    label.input.name = c.name;
    label.input.value = String(index);
    group.append(label);
  });
  group.select = (index) => { group.querySelectorAll('input')[index].checked = true; };
  group.selected = () =>
    Number(group.querySelector('input:checked')?.value ?? 0);
  return group;
}

export function checkBox(c) {
  const label = labelled('checkbox', c.text);
  label.className = 'check';
  return label;
}

// A spin edit: free text, the core's rule on leaving it, and the arrows (buttons and keys)
// stepping within the range.
export function spinEdit(page, c, index) {
  const spin = document.createElement('div');
  spin.className = 'spin';
  const edit = textBox();
  // An on-screen keyboard of digits; the text stays free, as the core's rule wants.
  edit.inputMode = 'numeric';
  edit.setAttribute('aria-label', c.name);
  const arrows = document.createElement('div');
  arrows.className = 'arrows';
  const step = (steps) => {
    edit.value = page.core.ccall('kalvera_spin_step', 'string', ['number', 'string', 'number'],
                            [index, edit.value, steps]);
  };
  for (const [text, steps] of [['\u25b2', 1], ['\u25bc', -1]]) {
    const button = document.createElement('button');
    button.type = 'button';
    button.tabIndex = -1;
    button.textContent = text;
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => { step(steps); edit.focus(); });
    arrows.append(button);
  }
  edit.addEventListener('keydown', (event) => {
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
      event.preventDefault();
      step(event.key === 'ArrowUp' ? 1 : -1);
    }
  });
  spin.check = () => {
    edit.value = page.core.ccall('kalvera_spin_check', 'string', ['number', 'string'],
                            [index, edit.value]);
  };
  edit.addEventListener('blur', spin.check);
  spin.append(edit, arrows);
  spin.edit = edit;
  return spin;
}

