// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Game pads on the page, through the browser's Gamepad API. Only pads the browser lays out in
// its standard mapping are read: their buttons have fixed places, and the core's table names
// buttons by place. A pad with another mapping (the browser did not recognise it) is left
// alone; the desktop editions, with their mapping databases, know more pads.
// The pads are read once an animation frame, and only while one is connected and the page is
// shown and focused; otherwise it asks for no further frame. The presses go through the core,
// which hands back what they mean with the menu or a dialog up; the page carries that out as
// the keys that stand for it there.
import { isActive } from './activation.js';
import { tabStops } from './dialogs/form.js';
import { fillLegend } from './legend.js';

// Made once the core is up.
export function watchGamepads(page) {
  // The core's PadButton by the standard mapping's button index.
  const buttons = { 0: 0, 1: 1, 2: 2, 3: 3, 8: 4, 9: 5, 4: 6, 5: 7, 12: 8, 13: 9, 14: 10, 15: 11 };
  // PadMove: None, Previous, Next, Choose, Close, Less, More.
  const [previous, next, choose, close, less, more] = [1, 2, 3, 4, 5, 6];

  const standard = () => [...(navigator.getGamepads?.() ?? [])]
    .filter((p) => p && p.connected && p.mapping === 'standard');
  let frame = 0;
  let known = new Set(); // the indices of the pads read last frame
  let playing = -1;      // the index of the pad pressed last
  let reading = false;

  // The held buttons of every pad together; `stick` gets the left stick's sideways lean that
  // leans furthest, which the core turns into Left or Right past its dead zone.
  let stick = 0;
  function held(pads) {
    let all = 0;
    stick = 0;
    for (const p of pads) {
      let bits = 0;
      for (const [index, button] of Object.entries(buttons))
        if (p.buttons[index]?.pressed)
          bits |= 1 << button;
      const x = p.axes[0] ?? 0;
      if (Math.abs(x) > Math.abs(stick))
        stick = x;
      if (bits)
        playing = p.index;
      all |= bits;
    }
    return all;
  }

  function onFrame() {
    frame = 0;
    const core = page.core;
    const pads = standard();
    const now = new Set(pads.map((p) => p.index));
    // The pad that played went: a running game pauses.
    const gone = [...known].filter((i) => !now.has(i));
    known = now;
    if (core && gone.length && (playing < 0 || gone.includes(playing))) {
      playing = -1;
      core._kalvera_pad_unplugged();
    }
    if (pads.length && !page.padSeen) {
      page.padSeen = true;
      fillLegend(page);
    }
    if (!core || !pads.length || !isActive()) {
      if (core && reading)
        core._kalvera_pad_pause();
      reading = false;
      return;
    }
    reading = true;
    const bits = held(pads);
    let moves = core._kalvera_pad_frame(bits, stick, performance.now());
    for (; moves; moves >>>= 3)
      carryOut(moves & 7);
    frame = requestAnimationFrame(onFrame);
  }

  // A frame is asked for again when something could change what is read.
  function wake() {
    if (frame === 0)
      frame = requestAnimationFrame(onFrame);
  }
  for (const event of ['gamepadconnected', 'gamepaddisconnected', 'focus'])
    window.addEventListener(event, wake);
  document.addEventListener('visibilitychange', wake);
  // Pads the browser already knows of at the start.
  wake();

  const key = (target, name) => target.dispatchEvent(
    new KeyboardEvent('keydown', { key: name, bubbles: true, cancelable: true }));

  function carryOut(move) {
    const focus = document.activeElement;
    if (page.menuOpen()) {
      const name = { [previous]: 'ArrowUp', [next]: 'ArrowDown', [choose]: 'Enter',
                     [close]: 'Escape' }[move];
      if (name)
        key(page.menu.contains(focus) ? focus : page.menu, name);
      return;
    }
    const dialog = document.querySelector('dialog[open]');
    if (!dialog)
      return;
    const stops = tabStops(dialog);
    const at = stops.indexOf(focus);
    const spin = focus?.closest?.('.spin');
    const radio = focus instanceof HTMLInputElement && focus.type === 'radio';
    switch (move) {
    case previous:
    case next: {
      // Tab and Shift+Tab, round the dialog's controls.
      const step = move === next ? 1 : -1;
      stops[(at + step + stops.length) % stops.length]?.focus();
      break;
    }
    case choose:
      // Space on a button, check box or radio button; Enter on an edit box, which the
      // dialog turns into its default button.
      if (focus instanceof HTMLButtonElement || (focus instanceof HTMLInputElement
          && (focus.type === 'checkbox' || radio)))
        focus.click();
      else
        key(focus ?? dialog, 'Enter');
      break;
    case close:
      // As the close box.
      dialog.querySelector('button.close')?.click();
      break;
    case less:
    case more:
      if (spin) {
        key(focus, move === more ? 'ArrowUp' : 'ArrowDown');
      } else if (radio) {
        const group = [...dialog.querySelectorAll(`input[type=radio][name="${focus.name}"]`)];
        const to = group[group.indexOf(focus) + (move === more ? 1 : -1)];
        if (to) {
          to.checked = true;
          to.focus();
        }
      }
      break;
    default:
      break;
    }
  }
}
