// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The popup menu: at the pointer on a right click, at the view's corner from the keyboard;
// arrows, Enter, Esc and the items' access keys. Its items are made on first use, or in a task
// of their own once the core is up.
export function makeMenu(page, stroking) {
  const { layout, hoofd, view, menu } = page;
  let pointer = { x: 0, y: 0 };
  hoofd.addEventListener('contextmenu', (event) => {
    if (page.core === null || page.dialogOpen() || stroking())
      return;
    pointer = { x: event.clientX, y: event.clientY };
    page.core._kalvera_context_menu();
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
  const items = [];
  const make = () => {
    if (items.length > 0)
      return;
    const body = document.createElement('div');
    body.className = 'scaled';
    menu.append(body);
    layout.menu.forEach((entry, index) => {
      if (entry.caption === '-') {
        body.append(document.createElement('hr'));
        return;
      }
      const item = document.createElement('button');
      item.type = 'button';
      item.className = 'item';
      item.id = entry.name;
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      item.append(...captionNodes(entry.caption));
      item.addEventListener('click', () => choose(index));
      items.push({ item, index, key: accessKey(entry.caption) });
      body.append(item);
    });
  };

  function close() {
    // The focus goes back to the page, not to an item of the hidden menu.
    if (menu.contains(document.activeElement))
      document.activeElement.blur();
    menu.hidden = true;
    if (page.menuOpen())
      page.core._kalvera_menu_closed();
  }
  function choose(index) {
    close();
    page.core._kalvera_menu_click(index);
  }
  menu.addEventListener('keydown', (event) => {
    if (!page.menuOpen())
      return;
    event.preventDefault();
    event.stopPropagation();
    const focused = items.findIndex((m) => m.item === document.activeElement);
    const move = (step) => {
      const next = (focused + step + items.length) % items.length;
      items[next].item.focus();
    };
    if (event.key === 'ArrowDown') {
      move(1);
    } else if (event.key === 'ArrowUp') {
      move(-1);
    } else if (event.key === 'Enter' || event.key === ' ') {
      if (focused >= 0)
        choose(items[focused].index);
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      close();
    } else {
      const hit = items.find((m) => m.key === event.key.toLowerCase());
      if (hit)
        choose(hit.index);
    }
  });
  document.addEventListener('pointerdown', (event) => {
    if (page.menuOpen() && !menu.contains(event.target))
      close();
  }, true);
  window.addEventListener('blur', close);

  return {
    make,
    close,
    open(atPointer) {
      make();
      const origin = view.getBoundingClientRect();
      const at = atPointer ? pointer : { x: origin.left, y: origin.top };
      menu.hidden = false;
      // Kept inside the page, as a desktop keeps a menu on the screen.
      const size = menu.getBoundingClientRect();
      menu.style.left = `${Math.max(0, Math.min(at.x, window.innerWidth - size.width))}px`;
      menu.style.top = `${Math.max(0, Math.min(at.y, window.innerHeight - size.height))}px`;
      items[0].item.focus();
    },
  };
}
