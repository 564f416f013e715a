// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Fits the page to the window: the view and the status line where the window's arrangement
// puts them; whatever else depends on it (the sheet, the buttons, the dialogs) follows the
// page's `arranged` calls.
import { arrange, boxes } from './layout.js';

const place = (element, [x, y, w, h]) => Object.assign(element.style, {
  left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });

export function fitToWindow(page) {
  const ratio = window.devicePixelRatio || 1;
  // The window's size without a layout of the page: nothing scrolls, so no scroll bar.
  const width = window.innerWidth;
  const height = window.innerHeight;
  const a = arrange(page.layout, width, height, ratio, page.touch);
  const b = boxes(page.layout, a, width, height, ratio);
  place(page.view, b.view);
  place(page.stb, b.status);
  page.stb.className = a.status;
  page.stb.style.borderWidth = `${b.unit}px`;
  page.stb.style.fontSize = `${11 * b.unit}px`;
  page.arrangement = { ...a, width, height, ratio, unit: b.unit, boxes: b };
  for (const call of page.arranged)
    call(page.arrangement);
}
