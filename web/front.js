// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The page around the core: it draws the view from the tile sheet, shows the status line, the
// popup menu and the three dialogs, turns keys, clicks, focus and the clock into the core's
// events, and carries out what the core asks through `front`. Texts, sizes and rules all come
// from the core; only what a browser does differently lives here.
// It is appended to the module's script, which defines the factory Kalvera.
(async () => {
  'use strict';

  const sheetImage = new Image();
  sheetImage.src = 'tiles.png';
  const sheetLoaded = sheetImage.decode();

  const front = {};
  const core = await Kalvera({ front });
  const layout = JSON.parse(core.ccall('kalvera_layout', 'string', [], []));
  const sheet = await sheetLoaded.then(() => createImageBitmap(sheetImage));

  const hoofd = document.getElementById('hoofd');
  const view = document.getElementById('view');
  const stb = document.getElementById('stb');
  const menu = document.getElementById('PopupMenu1');
  const tile = layout.tileSize;
  const rgb = ([r, g, b]) => `rgb(${r}, ${g}, ${b})`;

  document.title = layout.caption;
  hoofd.style.background = rgb(layout.background);
  stb.style.background = rgb(layout.background);
  stb.style.color = rgb(layout.statusColour);
  stb.textContent = layout.initialCaption;

  // As large as the browser window allows, in whole device pixels per pixel of the view.
  function fitToWindow() {
    const ratio = window.devicePixelRatio || 1;
    const height = layout.viewHeight + layout.statusHeight;
    const scale = Math.max(1, Math.floor(Math.min(window.innerWidth * ratio / layout.clientWidth,
                                                  window.innerHeight * ratio / height)));
    const px = (n) => `${n * scale / ratio}px`;
    view.style.width = px(layout.clientWidth);
    view.style.height = px(layout.viewHeight);
    stb.style.width = px(layout.clientWidth);
    stb.style.height = px(layout.statusHeight);
    stb.style.borderWidth = px(1);
    stb.style.fontSize = px(11);
  }
  fitToWindow();
  window.addEventListener('resize', fitToWindow);

  const context = view.getContext('2d', { alpha: false });
  context.imageSmoothingEnabled = false;
  front.paintView = (cells) => {
    for (let c = 0; c < layout.columns; ++c) {
      for (let r = 0; r < layout.rows; ++r) {
        const t = cells[c * layout.rows + r];
        context.drawImage(sheet, (t % 16) * tile, (t >> 4) * tile, tile, tile,
                          c * tile, r * tile, tile, tile);
      }
    }
  };
  front.updateStatus = (text) => { stb.textContent = text; };

  // The game's window is active while the page is shown and has the keyboard focus.
  const isActive = () => document.visibilityState === 'visible' && document.hasFocus();
  const activationChanged = () => core._kalvera_activation(isActive() ? 1 : 0);
  window.addEventListener('focus', activationChanged);
  window.addEventListener('blur', activationChanged);
  document.addEventListener('visibilitychange', activationChanged);

  // The 10 ms timer: the core's tick clock counts the periods on the monotonic clock, so that
  // late callbacks catch up and a stall's backlog is capped. It runs only while the core wants
  // ticks, so a waiting game costs nothing.
  const timer = { running: false, handle: 0, starts: 0, ticks: 0 };
  function scheduleTick() {
    timer.handle = setTimeout(onTimer, layout.timerInterval);
  }
  function onTimer() {
    timer.handle = 0;
    // A tick may stop the timer, or a dialog may stop and start it afresh: either ends the run.
    const run = timer.starts;
    for (let due = core._kalvera_timer_due(performance.now());
      due > 0 && timer.running && timer.starts === run; --due) {
      ++timer.ticks;
      core._kalvera_timer(isActive() ? 1 : 0);
    }
    if (timer.running && timer.handle === 0)
      scheduleTick();
  }
  front.setTimer = (running) => {
    if (running === timer.running)
      return;
    timer.running = running;
    clearTimeout(timer.handle);
    timer.handle = 0;
    if (running) {
      ++timer.starts;
      core._kalvera_timer_start(performance.now());
      scheduleTick();
    }
  };

  // Keys by their place on the keyboard, whatever the layout; auto-repeats count as presses.
  // The browser's own use of the game's keys (scrolling, find, ...) is held back.
  let openDialog = null;
  document.addEventListener('keydown', (event) => {
    if (openDialog !== null || !menu.hidden)
      return;
    const key = Object.hasOwn(layout.keys, event.code) ? layout.keys[event.code] : 0;
    if (key !== 0)
      event.preventDefault();
    core._kalvera_key_down(key);
  });

  // --- The popup menu ---------------------------------------------------------------------
  let pointer = { x: 0, y: 0 };
  hoofd.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    if (openDialog !== null)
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

  const menuItems = [];
  layout.menu.forEach((entry, index) => {
    if (entry.caption === '-') {
      menu.append(document.createElement('hr'));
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
    menu.append(item);
  });

  function closeMenu() {
    // The focus goes back to the page, not to an item of the hidden menu.
    if (menu.contains(document.activeElement))
      document.activeElement.blur();
    menu.hidden = true;
  }
  function chooseMenuItem(index) {
    closeMenu();
    core._kalvera_menu_click(index);
  }
  front.openMenu = (atPointer) => {
    const origin = hoofd.getBoundingClientRect();
    const at = atPointer ? pointer : { x: origin.left, y: origin.top };
    menu.hidden = false;
    // Kept inside the page, as a desktop keeps a menu on the screen.
    const size = menu.getBoundingClientRect();
    menu.style.left = `${Math.max(0, Math.min(at.x, window.innerWidth - size.width))}px`;
    menu.style.top = `${Math.max(0, Math.min(at.y, window.innerHeight - size.height))}px`;
    menuItems[0].item.focus();
  };
  menu.addEventListener('keydown', (event) => {
    if (menu.hidden)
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
    if (!menu.hidden && !menu.contains(event.target))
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
    dialog.append(caption, client);

    const controls = {};
    let defaultButton = null;
    let cancelButton = null;
    for (const c of form.controls) {
      const element = makeControl(c) || plainControl(c);
      element.dataset.name = c.name;
      element.style.left = `${c.left}px`;
      element.style.top = `${c.top}px`;
      if (c.kind !== 'Label') {
        element.style.width = `${c.width}px`;
        element.style.height = `${c.height}px`;
      }
      client.append(element);
      controls[c.name] = element;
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
      if (dialog.open)
        dialog.close();
      openDialog = null;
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

    return {
      dialog, controls,
      show(focus) {
        closing = false;
        openDialog = dialog;
        closeMenu();
        dialog.showModal();
        focus.focus();
      },
    };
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
    return edit;
  }

  // A radio button or check box with its caption, both clickable.
  function labelled(type, text) {
    const label = document.createElement('label');
    const input = document.createElement('input');
    input.type = type;
    label.append(input, document.createTextNode(text));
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
  function spinEdit(c) {
    const spin = document.createElement('div');
    spin.className = 'spin';
    const edit = textBox();
    edit.setAttribute('aria-label', c.name);
    const arrows = document.createElement('div');
    arrows.className = 'arrows';
    const step = (steps) => {
      edit.value = core.ccall('kalvera_spin_step', 'string', ['string', 'string', 'number'],
                              [c.name, edit.value, steps]);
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
      edit.value = core.ccall('kalvera_spin_check', 'string', ['string', 'string'],
                              [c.name, edit.value]);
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
    return () => (made ??= make());
  };

  // Settings: the controls show the core's state when opened and give it back when closed.
  const sets = lazy(() => buildDialog(layout.sets, (c) => {
    if (c.kind === 'RadioGroup')
      return radioGroup(c, layout[`${c.name}Items`]);
    if (c.kind === 'CheckBox')
      return checkBox(c);
    if (c.kind === 'SpinEdit')
      return spinEdit(c);
    return null;
  }, () => {
    const s = sets().controls;
    s.lvls.check();
    s.pieces.check();
    core.ccall('kalvera_settings_closed', null,
               ['number', 'number', 'string', 'number', 'string', 'number'],
               [s.Method.selected(), s.Growth.input.checked ? 1 : 0, s.lvls.edit.value,
                s.nextlevel.input.checked ? 1 : 0, s.pieces.edit.value, s.stb.selected()]);
  }));
  front.showSettings = () => {
    const state = JSON.parse(core.ccall('kalvera_settings', 'string', [], []));
    const s = sets().controls;
    s.Method.select(state.Method);
    s.Growth.input.checked = state.Growth;
    s.lvls.edit.value = state.lvls;
    s.nextlevel.input.checked = state.nextlevel;
    s.pieces.edit.value = state.pieces;
    s.stb.select(state.stb);
    sets().show(s.Button1);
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

  // Exit: a page cannot always close its tab; what it can do is stop and leave nothing behind.
  front.closeWindow = () => {
    front.setTimer(false);
    window.close();
    document.body.replaceChildren();
    document.title = '';
  };

  core._kalvera_start();
  activationChanged();
  // For the benchmark and the tests: when the first view reached the screen, the timer and the
  // module.
  requestAnimationFrame(() => {
    performance.mark('kalvera-first-view');
    setTimeout(() => [sets, seths, viewhs].forEach((make) => make()));
  });
  window.kalvera = { core, timer, isActive };
})();
