// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Touch: the buttons and the gestures on the view give the core the keys of their commands, as
// the keyboard does; they show on a touch screen, or from the first touch on, when
// `touchModeEntered` is called. A touch while the menu is open only closes it, as Esc does.
export function watchTouch(page, touchModeEntered) {
  const { layout, view, pads } = page;
  let menuWasOpen = false;
  // A held button repeats by the core's rule, which says when each repeat is due.
  let repeat = 0;
  const stopRepeat = () => {
    clearTimeout(repeat);
    repeat = 0;
    page.core?._kalvera_touch_release();
  };
  // Rounded up: a timer's delay counts whole milliseconds, and one that fired before the repeat
  // is due would only ask again.
  const repeatIn = (ms) => {
    repeat = setTimeout(() => {
      const next = page.core._kalvera_touch_repeat(performance.now());
      if (next >= 0)
        repeatIn(next);
    }, Math.ceil(ms));
  };
  window.addEventListener('blur', stopRepeat);

  // One finger's stroke on the view, in CSS pixels with a column's width.
  let stroke = null;
  const at = (event) => {
    const box = view.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
  };
  view.addEventListener('pointerdown', (event) => {
    if (page.core === null || event.pointerType === 'mouse' || stroke !== null || menuWasOpen)
      return;
    event.preventDefault();
    stroke = event.pointerId;
    view.setPointerCapture(event.pointerId);
    page.core._kalvera_touch_start(...at(event), view.getBoundingClientRect().width / layout.columns);
  });
  view.addEventListener('pointermove', (event) => {
    if (event.pointerId === stroke)
      page.core._kalvera_touch_move(...at(event), 0);
  });
  view.addEventListener('pointerup', (event) => {
    if (event.pointerId !== stroke)
      return;
    stroke = null;
    page.core._kalvera_touch_move(...at(event), 1);
  });
  view.addEventListener('pointercancel', (event) => {
    if (event.pointerId !== stroke)
      return;
    stroke = null;
    page.core._kalvera_touch_cancel();
  });
  document.addEventListener('pointerdown', (event) => {
    menuWasOpen = page.menuOpen();
    if (event.pointerType !== 'mouse' && !page.touch) {
      page.touch = true;
      touchModeEntered();
    }
  }, true);
  // No callout or menu of the browser's on a long press, but in a text field.
  document.addEventListener('contextmenu', (event) => {
    if (page.touch && !(event.target instanceof HTMLInputElement))
      event.preventDefault();
  });

  // The buttons, placed where the window's arrangement puts them.
  const placeButtons = (a) => {
    pads.hidden = !page.touch;
    for (const button of pads.children) {
      const box = a.boxes.buttons[button.dataset.name];
      if (box) {
        const [x, y, w, h] = box;
        Object.assign(button.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
      }
    }
    // Read in the order they show, row by row from the top, each row from the left.
    const at = (button) => a.boxes.buttons[button.dataset.name] ?? [0, 0];
    const shown = [...pads.children].sort((p, q) => at(p)[1] - at(q)[1] || at(p)[0] - at(q)[0]);
    if (shown.some((button, i) => pads.children[i] !== button))
      pads.append(...shown);
  };
  page.arranged.push(placeButtons);

  return {
    // A finger held still on the view is a slow tap, not a right click.
    stroking: () => stroke !== null,
    makeButtons() {
      for (const b of layout.touchButtons) {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'pad';
        button.dataset.name = b.name;
        button.tabIndex = -1;
        button.setAttribute('aria-label', b.label);
        button.textContent = b.glyph;
        button.addEventListener('pointerdown', (event) => {
          event.preventDefault();
          if (menuWasOpen || page.dialogOpen())
            return;
          stopRepeat();
          page.core._kalvera_key_down(b.key);
          if (b.repeats) {
            button.setPointerCapture(event.pointerId);
            repeatIn(page.core._kalvera_touch_hold(b.key, performance.now()));
          }
        });
        for (const end of ['pointerup', 'pointercancel', 'lostpointercapture'])
          button.addEventListener(end, stopRepeat);
        // Pressed without a pointer (a screen reader, a switch): once.
        button.addEventListener('click', (event) => {
          if (event.detail === 0 && !page.dialogOpen() && !page.menuOpen())
            page.core._kalvera_key_down(b.key);
        });
        pads.append(button);
      }
      if (page.arrangement)
        placeButtons(page.arrangement);
    },
  };
}
