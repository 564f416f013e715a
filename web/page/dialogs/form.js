// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// A dialog built once from its layout: the client area of its size, every control at its place
// in tab order. `makeControl` makes the controls of kinds particular to the dialog, `onClose`
// gets the result: 'ok', 'cancel' or 'close' (the close box).
export function buildDialog(page, form, makeControl, onClose) {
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
    // The name assistive technology reads where no one label gives it.
    if (c.label)
      (element.edit ?? element.table ?? element).setAttribute('aria-label', c.label);
    client.append(element);
    controls[c.name] = element;
    elements.push(element);
    if (c.kind === 'DefaultButton')
      defaultButton = element;
    if (c.kind === 'CancelButton')
      cancelButton = element;
  }
  // The labels first, as they read before the controls they name; the rest in tab order.
  client.prepend(...form.controls.filter((c) => c.kind === 'Label').map((c) => controls[c.name]));

  let closing = false;
  const finish = (result) => {
    if (closing)
      return;
    closing = true;
    if (dialog.open)
      dialog.close();
    // The focus goes back to the game, not to a control of the closed dialog.
    page.focusGame();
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
      page.closeMenu();
      dialog.showModal();
      focus.focus();
    },
  };
}

// The controls Tab stops at, in order: a radio group only at its checked button.
export function tabStops(within) {
  return [...within.querySelectorAll('button, input, [tabindex="0"]')].filter((e) => e.tabIndex >= 0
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

export function textBox() {
  const edit = document.createElement('input');
  edit.type = 'text';
  edit.spellcheck = false;
  edit.autocomplete = 'off';
  // An on-screen keyboard's Enter key reads "done": it closes the dialog with its Ok.
  edit.enterKeyHint = 'done';
  return edit;
}

