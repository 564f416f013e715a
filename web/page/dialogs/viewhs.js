// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The table, in a list of the core's columns.
import { buildDialog } from './form.js';

export function tableDialog(page, lazy) {
  const { layout } = page;
  const viewhs = lazy(() => buildDialog(page, layout.viewhs, (c) => {
    if (c.kind !== 'ListView')
      return null;
    const list = document.createElement('div');
    list.className = 'listview';
    const table = document.createElement('table');
    const columns = document.createElement('colgroup');
    const header = document.createElement('tr');
    table.style.width = `${layout.hsColumns.reduce((sum, column) => sum + column.width, 0)}px`;
    for (const column of layout.hsColumns) {
      const col = document.createElement('col');
      col.style.width = `${column.width}px`;
      columns.append(col);
      const th = document.createElement('th');
      th.textContent = column.caption;
      th.style.textAlign = column.right ? 'right' : 'left';
      header.append(th);
    }
    const head = document.createElement('thead');
    head.append(header);
    list.body = document.createElement('tbody');
    table.append(columns, head, list.body);
    list.append(table);
    return list;
  }, () => page.core._kalvera_high_scores_closed()));
  return {
    make: viewhs,
    show(rows, selected) {
      const body = viewhs().controls.lv.body;
      body.replaceChildren();
      rows.forEach((row, index) => {
        const tr = document.createElement('tr');
        if (index === selected)
          tr.className = 'selected';
        row.forEach((text, column) => {
          const td = document.createElement('td');
          td.textContent = text;
          td.style.textAlign = layout.hsColumns[column].right ? 'right' : 'left';
          tr.append(td);
        });
        body.append(tr);
      });
      viewhs().show(viewhs().controls.Button1);
      body.querySelector('tr.selected')?.scrollIntoView({ block: 'nearest' });
    },
  };
}
