// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The legend of the keys, in touch mode of the gestures first, and once a game pad has been
// seen of its buttons last; hidden until it is filled,
// as its box takes more laying out than the rest of the first view.
export function fillLegend(page) {
  const { layout, legend } = page;
  const rows = [...(page.touch ? layout.gestureLegend : []), ...layout.keyLegend,
                ...(page.padSeen ? layout.padLegend : [])];
  const table = document.createElement('table');
  for (const [input, action] of rows) {
    const tr = document.createElement('tr');
    const th = document.createElement('th');
    th.textContent = input;
    const td = document.createElement('td');
    td.textContent = action;
    tr.append(th, td);
    table.append(tr);
  }
  legend.querySelector('table')?.remove();
  legend.append(table);
  legend.hidden = false;
}
