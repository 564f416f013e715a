// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the core: it draws the view from the tile sheet, shows the status line, the
// popup menu and the three dialogs, turns keys, clicks, focus and the clock into the core's
// events, and carries out what the core asks through `front`. Texts, sizes and rules all come
// from the core; only what a browser does differently lives here.
// It is appended to the module's script, which defines the factory Kalvera; the build writes
// both into the page.
(async () => {
  'use strict';

  // The tile sheets by the view's backing pixels per pixel: the plain one, and the
  // high-density one once a pixel of the view takes two device pixels or more.
  const sheets = {};
  const loadSheet = (density) => (sheets[density] ??= (async () => {
    const image = new Image();
    image.src = density === 1 ? 'tiles.png' : `tiles@${density}x.png`;
    await image.decode();
    return createImageBitmap(image);
  })());
  loadSheet(window.devicePixelRatio >= 2 ? 2 : 1);

  // The module compiles while the page sets itself up from the core's layout, which the build
  // wrote into the page, and shows its first view. Keys pressed before the core is up wait
  // for it; a stroke on the view or a right click before then goes nowhere.
  const front = {};
  const coreReady = Kalvera({ front });
  let core = null;
  const layout = JSON.parse(document.getElementById('layout').textContent);

  const hoofd = document.getElementById('hoofd');
  const view = document.getElementById('view');
  const stb = document.getElementById('stb');
  const menu = document.getElementById('PopupMenu1');
  const pads = document.getElementById('touch');
  const rgb = ([r, g, b]) => `rgb(${r}, ${g}, ${b})`;

  document.title = layout.caption;
  stb.style.background = rgb(layout.background);
  stb.style.color = rgb(layout.statusColour);
  stb.textContent = layout.initialCaption;

  // --- The layout ---------------------------------------------------------------------------
  // The view is scaled by whole device pixels per pixel, as large as the window allows beside
  // whatever else has to fit: the status line below the view or, where that makes the view a
  // size larger, beside it; on a touch screen the buttons below the view or on both sides of
  // it. Everything else (the status line, the dialogs, the menu) scales with it, in CSS pixels.
  const margin = 8;
  const gap = 8;
  const pad = 56;      // a game button, for a thumb
  const smallPad = 44; // the window's buttons
  const statusSide = { width: 100, height: 60 }; // the status line beside the view, in its pixels
  // Where each button goes: below the view a row of the window's buttons over a row of the
  // game's; beside it the window's buttons and the moves on the left, turn and drop on the
  // right, all within the left thumb's and the right thumb's reach.
  const below = { menu: [0, 0], newgame: [1, 0], pause: [2, 0],
                  left: [0, 1], right: [1, 1], down: [2, 1], turn: [3, 1], drop: [4, 1] };
  const belowSize = { width: 5 * pad + 4 * gap, height: smallPad + pad + gap };
  const sideWidth = 2 * pad + gap;
  const sideHeight = 2 * smallPad + 2 * pad + 4 * gap;
  let touchMode = window.matchMedia('(pointer: coarse)').matches;

  // The arrangement for a window of width × height CSS pixels at `ratio` device pixels each.
  function arrange(width, height, ratio, touch) {
    const options = [];
    for (const status of ['below', 'beside']) {
      for (const buttons of touch ? ['below', 'beside'] : ['none']) {
        const w = layout.clientWidth + (status === 'beside' ? statusSide.width : 0);
        const h = layout.viewHeight + (status === 'below' ? layout.statusHeight : 0);
        const freeWidth = width - 2 * margin - (buttons === 'beside' ? 2 * (sideWidth + gap) : 0);
        const freeHeight = height - 2 * margin - (buttons === 'below' ? belowSize.height + gap : 0);
        let scale = Math.max(1, Math.floor(Math.min(freeWidth * ratio / w, freeHeight * ratio / h)));
        // The side panels need the view's height.
        if (buttons === 'beside' && layout.viewHeight * scale / ratio < sideHeight)
          scale = 0;
        options.push({ status, buttons, scale });
      }
    }
    // The largest view; of equals, the status line below it, and the buttons below it on a
    // portrait screen and beside it on a landscape one.
    const rank = (o) => o.scale * 4 + (o.status === 'below' ? 2 : 0)
      + ((o.buttons === 'below') === (height >= width) ? 1 : 0);
    const best = options.reduce((a, b) => (rank(b) > rank(a) ? b : a));
    best.scale = Math.max(1, best.scale);
    // The dialogs as large as the view's pixels, but within the window: the widest of them
    // that cannot narrow (the table narrows to the window and scrolls inside).
    const forms = [layout.sets, layout.seths, layout.viewhs];
    const fixedWidth = Math.max(...forms.filter((f) => !f.controls.some((c) => c.kind === 'ListView'))
      .map((f) => f.width)) + 2;
    const tallest = Math.max(...forms.map((f) => f.height)) + 22;
    best.dialogScale = Math.min(best.scale / ratio, (width - 2 * margin) / fixedWidth,
                                (height - 2 * margin) / tallest);
    return best;
  }

  // A length in CSS pixels that starts on a whole device pixel.
  const snap = (n, ratio) => Math.round(n * ratio) / ratio;
  const place = (element, x, y, w, h) => Object.assign(element.style, {
    left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });

  let arrangement = null;
  let wantedDensity = 0; // the sheet the view is drawn from, or soon will be
  const dialogsMade = [];
  function fitToWindow() {
    const ratio = window.devicePixelRatio || 1;
    // The window's size without a layout of the page: nothing scrolls, so no scroll bar.
    const width = window.innerWidth;
    const height = window.innerHeight;
    const a = arrange(width, height, ratio, touchMode);
    const unit = a.scale / ratio; // CSS pixels per pixel of the view
    const viewWidth = layout.clientWidth * unit;
    const viewHeight = layout.viewHeight * unit;
    const statusWidth = (a.status === 'below' ? layout.clientWidth : statusSide.width) * unit;
    const statusHeight = (a.status === 'below' ? layout.statusHeight : statusSide.height) * unit;
    const totalWidth = viewWidth + (a.status === 'beside' ? statusWidth : 0)
      + (a.buttons === 'beside' ? 2 * (sideWidth + gap) : 0);
    const totalHeight = viewHeight + (a.status === 'below' ? statusHeight : 0)
      + (a.buttons === 'below' ? gap + belowSize.height : 0);
    const x = snap((width - totalWidth) / 2 + (a.buttons === 'beside' ? sideWidth + gap : 0), ratio);
    const y = snap(Math.max(margin, (height - totalHeight) / 2), ratio);
    place(view, x, y, viewWidth, viewHeight);
    if (a.status === 'below')
      place(stb, x, y + viewHeight, statusWidth, statusHeight);
    else
      place(stb, x + viewWidth, y, statusWidth, statusHeight);
    stb.className = a.status;
    stb.style.borderWidth = `${unit}px`;
    stb.style.fontSize = `${11 * unit}px`;

    pads.hidden = !touchMode;
    for (const button of pads.children) {
      const name = button.dataset.name;
      if (a.buttons === 'below') {
        const [column, row] = below[name];
        const left = (width - belowSize.width) / 2 + column * (pad + gap);
        const top = y + viewHeight + statusHeight + gap + (row === 0 ? 0 : smallPad + gap);
        place(button, left, top, pad, row === 0 ? smallPad : pad);
      } else if (a.buttons === 'beside') {
        const leftPanel = x - gap - sideWidth;
        const rightPanel = x + viewWidth + (a.status === 'beside' ? statusWidth : 0) + gap;
        const bottom = y + viewHeight;
        const spots = {
          menu: [leftPanel, y, pad, smallPad],
          newgame: [leftPanel + pad + gap, y, pad, smallPad],
          pause: [leftPanel, y + smallPad + gap, pad, smallPad],
          left: [leftPanel, bottom - 2 * pad - gap, pad, pad],
          right: [leftPanel + pad + gap, bottom - 2 * pad - gap, pad, pad],
          down: [leftPanel, bottom - pad, sideWidth, pad],
          turn: [rightPanel, bottom - 2 * pad - gap, sideWidth, pad],
          drop: [rightPanel, bottom - pad, sideWidth, pad],
        };
        place(button, ...spots[name]);
      }
    }
    document.documentElement.style.setProperty('--dialog-scale', String(a.dialogScale));
    arrangement = { ...a, width, height, ratio, unit };
    const density = a.scale >= 2 ? 2 : 1;
    if (density !== wantedDensity)
      useSheet(density);
    sizeDialogs();
  }

  // --- The view -----------------------------------------------------------------------------
  // The core paints and sets the status on every command and tick; the page shows them at most
  // once a frame, the status only if its text changed and of the view only the cells that did.
  const context = view.getContext('2d', { alpha: false });
  let sheet = null;
  // The wall a start shows, composed by the core when the page was built: drawn as soon as the
  // sheet is in, while the module may still be loading; the core paints the same cells.
  let cells = layout.firstView.slice();
  let drawn = null;
  let frame = 0;
  let status = null; // the status line's text, until the next frame shows it
  function draw() {
    frame = 0;
    if (status !== null && stb.textContent !== status)
      stb.textContent = status;
    status = null;
    if (!sheet || !cells)
      return;
    const tile = view.width / layout.columns;
    for (let c = 0; c < layout.columns; ++c) {
      for (let r = 0; r < layout.rows; ++r) {
        const i = c * layout.rows + r;
        const t = cells[i];
        if (drawn && drawn[i] === t)
          continue;
        context.drawImage(sheet, (t % 16) * tile, (t >> 4) * tile, tile, tile,
                          c * tile, r * tile, tile, tile);
      }
    }
    if (!drawn)
      performance.mark('kalvera-first-view');
    drawn = cells.slice();
  }
  const drawSoon = () => { frame ||= requestAnimationFrame(draw); };
  // The sheet for `density` backing pixels per pixel of the view; until it is in, the view
  // keeps what it shows.
  async function useSheet(density) {
    wantedDensity = density;
    const next = await loadSheet(density);
    if (wantedDensity !== density)
      return;
    sheet = next;
    view.width = layout.clientWidth * density;
    view.height = layout.viewHeight * density;
    context.imageSmoothingEnabled = false;
    drawn = null;
    drawSoon();
  }
  front.paintView = (view) => {
    cells = view.slice();
    drawSoon();
  };
  front.updateStatus = (text) => {
    status = text;
    drawSoon();
  };

  // The game's window is active while the page is shown and has the keyboard focus.
  const isActive = () => document.visibilityState === 'visible' && document.hasFocus();
  const activationChanged = () => core?._kalvera_activation(isActive() ? 1 : 0);
  window.addEventListener('focus', activationChanged);
  window.addEventListener('blur', activationChanged);
  document.addEventListener('visibilitychange', activationChanged);

  // The 10 ms timer: each callback hands the core the monotonic clock, and the core runs the
  // ticks due, so that late callbacks catch up. It runs only while the core wants ticks, so a
  // waiting game costs nothing.
  const timer = { running: false, handle: 0, ticks: 0 };
  function onTimer() {
    timer.handle = 0;
    timer.ticks += core._kalvera_timer(performance.now(), isActive() ? 1 : 0);
    if (timer.running && timer.handle === 0)
      timer.handle = setTimeout(onTimer, layout.timerInterval);
  }
  front.setTimer = (running) => {
    if (running === timer.running)
      return;
    timer.running = running;
    clearTimeout(timer.handle);
    timer.handle = 0;
    if (running) {
      timer.handle = setTimeout(onTimer, layout.timerInterval);
    }
  };

  // Keys by their place on the keyboard, whatever the layout; auto-repeats count as presses.
  // The browser's own use of the game's keys (scrolling, find, ...) is held back.
  // Whether a dialog or the popup menu is up: the core keeps both, and neither is before it is.
  const dialogOpen = () => core !== null && core._kalvera_dialog_open() !== 0;
  const menuOpen = () => core !== null && core._kalvera_menu_open() !== 0;
  let earlyKeys = []; // pressed on the first view while the module still loads
  document.addEventListener('keydown', (event) => {
    if (dialogOpen() || menuOpen())
      return;
    const key = Object.hasOwn(layout.keys, event.code) ? layout.keys[event.code] : 0;
    if (key !== 0)
      event.preventDefault();
    if (core === null)
      earlyKeys.push(key);
    else
      core._kalvera_key_down(key);
  });

  // --- Touch -------------------------------------------------------------------------------
  // The buttons and the gestures give the core the keys of their commands, as the keyboard
  // does; they show on a touch screen, or from the first touch on.
  function enterTouchMode() {
    if (touchMode)
      return;
    touchMode = true;
    fitToWindow();
    fillLegend();
  }
  // A touch while the menu is open only closes it, as Esc does.
  let menuWasOpen = false;
  let repeat = 0;
  const stopRepeat = () => {
    clearTimeout(repeat);
    clearInterval(repeat);
    repeat = 0;
  };
  // Made once the first view is up, which does not wait for them.
  const makeButtons = () => layout.touchButtons.forEach((b) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'pad';
    button.dataset.name = b.name;
    button.tabIndex = -1;
    button.setAttribute('aria-label', b.label);
    button.textContent = b.glyph;
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      if (menuWasOpen || dialogOpen())
        return;
      stopRepeat();
      core._kalvera_key_down(b.key);
      if (b.repeats) {
        button.setPointerCapture(event.pointerId);
        repeat = setTimeout(() => {
          repeat = setInterval(() => core._kalvera_key_down(b.key), layout.touchRepeat[1]);
        }, layout.touchRepeat[0]);
      }
    });
    for (const end of ['pointerup', 'pointercancel', 'lostpointercapture'])
      button.addEventListener(end, stopRepeat);
    // Pressed without a pointer (a screen reader, a switch): once.
    button.addEventListener('click', (event) => {
      if (event.detail === 0 && !dialogOpen() && !menuOpen())
        core._kalvera_key_down(b.key);
    });
    pads.append(button);
  });
  window.addEventListener('blur', stopRepeat);

  // One finger's stroke on the view, in CSS pixels with a column's width.
  let stroke = null;
  const at = (event) => {
    const box = view.getBoundingClientRect();
    return [event.clientX - box.left, event.clientY - box.top];
  };
  view.addEventListener('pointerdown', (event) => {
    if (core === null || event.pointerType === 'mouse' || stroke !== null || menuWasOpen)
      return;
    event.preventDefault();
    stroke = event.pointerId;
    view.setPointerCapture(event.pointerId);
    core._kalvera_touch_start(...at(event), view.getBoundingClientRect().width / layout.columns);
  });
  view.addEventListener('pointermove', (event) => {
    if (event.pointerId === stroke)
      core._kalvera_touch_move(...at(event), 0);
  });
  view.addEventListener('pointerup', (event) => {
    if (event.pointerId !== stroke)
      return;
    stroke = null;
    core._kalvera_touch_move(...at(event), 1);
  });
  view.addEventListener('pointercancel', (event) => {
    if (event.pointerId !== stroke)
      return;
    stroke = null;
    core._kalvera_touch_cancel();
  });
  document.addEventListener('pointerdown', (event) => {
    menuWasOpen = menuOpen();
    if (event.pointerType !== 'mouse')
      enterTouchMode();
  }, true);
  // No callout or menu of the browser's on a long press, but in a text field.
  document.addEventListener('contextmenu', (event) => {
    if (touchMode && !(event.target instanceof HTMLInputElement))
      event.preventDefault();
  });

  // --- The legend ---------------------------------------------------------------------------
  const legend = document.getElementById('legend');
  let padSeen = false; // the pad's buttons join the legend once a pad has been seen
  function fillLegend() {
    const rows = [...(touchMode ? layout.gestureLegend : []), ...layout.keyLegend,
                  ...(padSeen ? layout.padLegend : [])];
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
  }

  // --- The popup menu ---------------------------------------------------------------------
  let pointer = { x: 0, y: 0 };
  hoofd.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    // A finger held still on the view is a slow tap, not a right click.
    if (core === null || dialogOpen() || stroke !== null)
      return;
    pointer = { x: event.clientX, y: event.clientY };
    core._kalvera_context_menu();
  });
  menu.addEventListener('contextmenu', (event) => event.preventDefault());

  // A caption's '&' marks its access key, shown underlined.
  function captionNodes(caption) {
    const at = caption.indexOf('&');
    if (at < 0 || at + 1 >= caption.length)
      return [document.createTextNode(caption)];
    const key = document.createElement('u');
    key.textContent = caption[at + 1];
    return [document.createTextNode(caption.slice(0, at)), key,
            document.createTextNode(caption.slice(at + 2))];
  }
  const accessKey = (caption) => {
    const at = caption.indexOf('&');
    return at < 0 ? '' : caption[at + 1].toLowerCase();
  };

  // The menu's items scale with the view, inside the box placed at the pointer.
  const menuItems = [];
  const menuBody = document.createElement('div');
  menuBody.className = 'scaled';
  menu.append(menuBody);
  layout.menu.forEach((entry, index) => {
    if (entry.caption === '-') {
      menuBody.append(document.createElement('hr'));
      return;
    }
    const item = document.createElement('button');
    item.type = 'button';
    item.className = 'item';
    item.id = entry.name;
    item.setAttribute('role', 'menuitem');
    item.tabIndex = -1;
    item.append(...captionNodes(entry.caption));
    item.addEventListener('click', () => chooseMenuItem(index));
    menuItems.push({ item, index, key: accessKey(entry.caption) });
    menuBody.append(item);
  });

  function closeMenu() {
    // The focus goes back to the page, not to an item of the hidden menu.
    if (menu.contains(document.activeElement))
      document.activeElement.blur();
    menu.hidden = true;
    if (menuOpen())
      core._kalvera_menu_closed();
  }
  function chooseMenuItem(index) {
    closeMenu();
    core._kalvera_menu_click(index);
  }
  front.openMenu = (atPointer) => {
    const origin = view.getBoundingClientRect();
    const at = atPointer ? pointer : { x: origin.left, y: origin.top };
    menu.hidden = false;
    // Kept inside the page, as a desktop keeps a menu on the screen.
    const size = menu.getBoundingClientRect();
    menu.style.left = `${Math.max(0, Math.min(at.x, window.innerWidth - size.width))}px`;
    menu.style.top = `${Math.max(0, Math.min(at.y, window.innerHeight - size.height))}px`;
    menuItems[0].item.focus();
  };
  menu.addEventListener('keydown', (event) => {
    if (!menuOpen())
      return;
    event.preventDefault();
    event.stopPropagation();
    const focused = menuItems.findIndex((m) => m.item === document.activeElement);
    const move = (step) => {
      const next = (focused + step + menuItems.length) % menuItems.length;
      menuItems[next].item.focus();
    };
    if (event.key === 'ArrowDown') {
      move(1);
    } else if (event.key === 'ArrowUp') {
      move(-1);
    } else if (event.key === 'Enter' || event.key === ' ') {
      if (focused >= 0)
        chooseMenuItem(menuItems[focused].index);
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      closeMenu();
    } else {
      const hit = menuItems.find((m) => m.key === event.key.toLowerCase());
      if (hit)
        chooseMenuItem(hit.index);
    }
  });
  document.addEventListener('pointerdown', (event) => {
    if (menuOpen() && !menu.contains(event.target))
      closeMenu();
  }, true);
  window.addEventListener('blur', closeMenu);

  // --- The dialogs --------------------------------------------------------------------------
  // Each is built once from its layout: the client area of its size, every control at its
  // place in tab order. `onClose` gets the result: 'ok', 'cancel' or 'close' (the close box).
  function buildDialog(form, makeControl, onClose) {
    const dialog = document.createElement('dialog');
    dialog.className = 'form';
    dialog.id = form.name;
    dialog.setAttribute('aria-label', form.caption);
    const caption = document.createElement('div');
    caption.className = 'caption';
    const title = document.createElement('span');
    title.textContent = form.caption;
    const closeBox = document.createElement('button');
    closeBox.type = 'button';
    closeBox.className = 'close';
    closeBox.tabIndex = -1;
    closeBox.setAttribute('aria-label', 'Close');
    closeBox.textContent = '\u2715';
    caption.append(title, closeBox);
    const client = document.createElement('div');
    client.className = 'client';
    client.style.width = `${form.width}px`;
    client.style.height = `${form.height}px`;
    // The frame scales with the view; the dialog is its box on the page.
    const frame = document.createElement('div');
    frame.className = 'scaled';
    frame.append(caption, client);
    dialog.append(frame);

    const controls = {};
    const elements = []; // the controls in tab order, by their index in the layout
    let defaultButton = null;
    let cancelButton = null;
    for (const [index, c] of form.controls.entries()) {
      const element = makeControl(c, index) || plainControl(c);
      element.dataset.name = c.name;
      element.style.left = `${c.left}px`;
      element.style.top = `${c.top}px`;
      if (c.kind !== 'Label') {
        element.style.width = `${c.width}px`;
        element.style.height = `${c.height}px`;
      }
      client.append(element);
      controls[c.name] = element;
      elements.push(element);
      if (c.kind === 'DefaultButton')
        defaultButton = element;
      if (c.kind === 'CancelButton')
        cancelButton = element;
    }

    let closing = false;
    const finish = (result) => {
      if (closing)
        return;
      closing = true;
      // The focus goes back to the page, not to a control of the closed dialog.
      if (dialog.contains(document.activeElement))
        document.activeElement.blur();
      if (dialog.open)
        dialog.close();
      onClose(result);
    };
    if (defaultButton)
      defaultButton.addEventListener('click', () => finish('ok'));
    if (cancelButton)
      cancelButton.addEventListener('click', () => finish('cancel'));
    closeBox.addEventListener('click', () => finish('close'));
    // Enter presses the default button unless a button has the focus; Esc presses the cancel
    // button, and does nothing in a dialog without one.
    dialog.addEventListener('keydown', (event) => {
      // A closed dialog's control that still has the focus passes keys on to the page.
      if (!dialog.open)
        return;
      // Keys typed into a dialog are the dialog's, also the one that closes it.
      event.stopPropagation();
      if (event.key === 'Enter' && !(event.target instanceof HTMLButtonElement)) {
        event.preventDefault();
        if (defaultButton)
          defaultButton.click();
      } else if (event.key === 'Escape') {
        event.preventDefault();
        if (cancelButton)
          cancelButton.click();
      } else if (event.key === 'Tab' || event.code === 'Tab') { // WebKitGTK: Shift+Tab has no key
        // A modal dialog keeps the focus: past its last control Tab comes round to the first,
        // not to the page behind or the browser's own bar.
        const stops = tabStops(client);
        const at = stops.indexOf(document.activeElement);
        const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : -1)
          : (at === stops.length - 1 || at < 0 ? 0 : -1);
        if (next >= 0) {
          event.preventDefault();
          stops[next].focus();
        }
      }
    });
    dialog.addEventListener('cancel', (event) => event.preventDefault());
    // Should the browser close the dialog by itself anyway, it counts as the close box.
    dialog.addEventListener('close', () => {
      if (!dialog.open)
        finish('close');
    });
    dialog.addEventListener('contextmenu', (event) => event.preventDefault());
    document.body.append(dialog);

    // A dialog with a list narrows to `width` CSS pixels where it must: the list with it, the
    // controls right of it keeping their distance to the right edge; the list scrolls inside.
    const list = form.controls.find((c) => c.kind === 'ListView');
    const fit = (width) => {
      if (!list)
        return;
      const narrower = Math.max(0, form.width - Math.max(list.left + 100, Math.floor(width)));
      client.style.width = `${form.width - narrower}px`;
      for (const c of form.controls) {
        if (c === list)
          controls[c.name].style.width = `${c.width - narrower}px`;
        else if (c.left > list.left)
          controls[c.name].style.left = `${c.left - narrower}px`;
      }
    };

    return {
      dialog, controls, elements, fit,
      show(focus) {
        closing = false;
        closeMenu();
        dialog.showModal();
        focus.focus();
      },
    };
  }

  // The controls Tab stops at, in order: a radio group only at its checked button.
  function tabStops(within) {
    return [...within.querySelectorAll('button, input')].filter((e) => e.tabIndex >= 0
      && !e.disabled && e.getClientRects().length > 0 && (e.type !== 'radio' || e.checked));
  }

  function plainControl(c) {
    if (c.kind === 'Label') {
      const label = document.createElement('span');
      label.textContent = c.text;
      return label;
    }
    if (c.kind.endsWith('Button')) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = c.text;
      if (c.kind === 'DefaultButton')
        button.className = 'default';
      return button;
    }
    if (c.kind === 'EditBox')
      return textBox();
    throw new Error(`no control of kind ${c.kind}`);
  }

  function textBox() {
    const edit = document.createElement('input');
    edit.type = 'text';
    edit.spellcheck = false;
    edit.autocomplete = 'off';
    // An on-screen keyboard's Enter key reads "done": it closes the dialog with its Ok.
    edit.enterKeyHint = 'done';
    return edit;
  }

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

  function radioGroup(c, items) {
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

  function checkBox(c) {
    const label = labelled('checkbox', c.text);
    label.className = 'check';
    return label;
  }

  // A spin edit: free text, the core's rule on leaving it, and the arrows (buttons and keys)
  // stepping within the range.
  function spinEdit(c, index) {
    const spin = document.createElement('div');
    spin.className = 'spin';
    const edit = textBox();
    // An on-screen keyboard of digits; the text stays free, as the core's rule wants.
    edit.inputMode = 'numeric';
    edit.setAttribute('aria-label', c.name);
    const arrows = document.createElement('div');
    arrows.className = 'arrows';
    const step = (steps) => {
      edit.value = core.ccall('kalvera_spin_step', 'string', ['number', 'string', 'number'],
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
      edit.value = core.ccall('kalvera_spin_check', 'string', ['number', 'string'],
                              [index, edit.value]);
    };
    edit.addEventListener('blur', spin.check);
    spin.append(edit, arrows);
    spin.edit = edit;
    return spin;
  }

  // The dialogs are made on first use, or once the first view is up, whichever comes first:
  // the first view does not wait for them.
  const lazy = (make) => {
    let made = null;
    return () => {
      if (made === null) {
        made = make();
        dialogsMade.push(made);
        sizeDialogs();
      }
      return made;
    };
  };

  // Settings: built from the core's list of controls, loaded from the list it hands over when
  // opened and given back by the same index when closed; the core checks what comes back.
  const sets = lazy(() => buildDialog(layout.sets, (c, index) => {
    if (c.kind === 'RadioGroup')
      return radioGroup(c, c.items);
    if (c.kind === 'CheckBox')
      return checkBox(c);
    if (c.kind === 'SpinEdit')
      return spinEdit(c, index);
    return null;
  }, () => {
    sets().elements.forEach((element, i) => {
      const kind = layout.sets.controls[i].kind;
      const choice = kind === 'CheckBox' ? Number(element.input.checked)
                   : kind === 'RadioGroup' ? element.selected() : 0;
      core.ccall('kalvera_settings_value', null, ['number', 'number', 'string'],
                 [i, choice, kind === 'SpinEdit' ? element.edit.value : '']);
    });
    core._kalvera_settings_closed();
  }));
  front.showSettings = (list) => {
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
  };

  // The name of a new high score; the edit box keeps the last name between games.
  const seths = lazy(() => {
    const dialog = buildDialog(layout.seths, () => null, (result) => {
      core.ccall('kalvera_name_entered', null, ['number', 'string'],
                 [result === 'ok' ? 1 : 0, dialog.controls.txt.value]);
    });
    dialog.controls.txt.maxLength = layout.txtMaxLength;
    return dialog;
  });
  front.askName = (score, name) => {
    const { controls } = seths();
    controls.sl.textContent = String(score);
    controls.txt.value = name;
    seths().show(controls.txt);
    controls.txt.select();
  };

  // The table, in a list of the core's columns.
  const viewhs = lazy(() => buildDialog(layout.viewhs, (c) => {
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
  }, () => core._kalvera_high_scores_closed()));
  front.showHighScores = (rows, selected) => {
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
  };

  // The dialogs made so far, fitted to the window at the dialogs' scale.
  function sizeDialogs() {
    if (arrangement === null)
      return;
    const width = (arrangement.width - 2 * margin) / arrangement.dialogScale - 2;
    for (const d of dialogsMade)
      d.fit(width);
  }

  // Exit: a page cannot always close its tab; what it can do is stop and leave nothing behind.
  front.closeWindow = () => {
    front.setTimer(false);
    window.close();
    document.body.replaceChildren();
    document.title = '';
  };

  fitToWindow();
  window.addEventListener('resize', fitToWindow);
  core = await coreReady;
  core._kalvera_start();
  activationChanged();
  for (const key of earlyKeys)
    core._kalvera_key_down(key);
  earlyKeys = null;
  // After the first view: the buttons, the legend (open for a newcomer where it fits beside
  // the view; it folds away at a click), the dialogs, both tile sheets (so that a new build
  // taking over mid-visit leaves nothing of this one to fetch) and the worker that keeps the
  // site for offline play.
  requestAnimationFrame(() => setTimeout(() => {
    makeButtons();
    fitToWindow();
    fillLegend();
    legend.open = !touchMode && view.getBoundingClientRect().left >= 200;
    [sets, seths, viewhs].forEach((make) => make());
    loadSheet(1);
    loadSheet(2);
    navigator.serviceWorker?.register('sw.js').catch(() => {});
    performance.mark('kalvera-ready');
  }));
  // A new build's worker took over from the one that served this page: before the first game
  // the page starts again on the new build; in a game it plays on with what it has loaded.
  if (navigator.serviceWorker?.controller) {
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (core._kalvera_played() === 0 && !dialogOpen())
        location.reload();
    });
  }
  // Game pads (gamepad.js, appended before this script).
  kalveraGamepads({
    core: () => core, menu, tabStops, isActive,
    padSeen: () => { padSeen = true; fillLegend(); },
  });
  // For the benchmark and the tests: the timer, the module and the layout.
  window.kalvera = { core, timer, isActive, arrangement: () => arrangement };
})();
