// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The view and the status line. The core paints and sets the status on every command and tick;
// the page shows them at most once a frame, the status only if its text changed and of the
// view only the cells that did. The view is drawn from the tile sheet of its backing pixels per
// pixel: the plain one, and the high-density one once a pixel of the view takes two device
// pixels or more. A sheet that does not come (the page is left while it loads, the network is
// gone) is asked for again the next time.
const sheets = {};
const loadSheet = (density) => (sheets[density] ??= (async () => {
  const image = new Image();
  image.src = density === 1 ? 'tiles.png' : `tiles@${density}x.png`;
  await image.decode();
  return createImageBitmap(image);
})().catch((error) => {
  delete sheets[density];
  throw error;
}));
const tryLoadSheet = (density) => loadSheet(density).catch(() => null);

export function makeView(page) {
  const { layout, view, stb } = page;
  let context = null; // made with the first sheet, in a task of its own
  let sheet = null;
  // The wall a start shows, composed by the core when the page was built: drawn as soon as the
  // sheet is in, while the module may still be loading; the core paints the same cells.
  let cells = layout.firstView.slice();
  let drawn = null;
  let frame = 0;
  let status = null; // the status line's text, until the next frame shows it
  let shown = null; // called once the first view is drawn
  const firstView = new Promise((resolve) => { shown = resolve; });

  function draw() {
    frame = 0;
    if (status !== null && stb.textContent !== status)
      stb.textContent = status;
    status = null;
    if (!sheet)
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
    if (shown) {
      performance.mark('kalvera-first-view');
      shown();
      shown = null;
    }
    drawn = cells.slice();
  }
  const drawSoon = () => { frame ||= requestAnimationFrame(draw); };

  // The sheet for `density` backing pixels per pixel of the view; until it is in, the view
  // keeps what it shows. The first view is drawn from the plain sheet, which the page fetches
  // from its head, at any scale: the one the window wants follows once that view is up.
  let target = 0; // the density of the sheet the view is drawn from, or soon will be
  let wanted = 1; // the density the window's scale wants
  async function useSheet(density) {
    target = density;
    const next = await tryLoadSheet(density);
    if (target !== density || next === null)
      return;
    sheet = next;
    view.width = layout.clientWidth * density;
    view.height = layout.viewHeight * density;
    context ??= view.getContext('2d', { alpha: false });
    context.imageSmoothingEnabled = false;
    drawn = null;
    drawSoon();
  }
  // Without its first sheet the page still starts the rest, the game with it.
  useSheet(1).then(() => {
    if (sheet === null && shown !== null) {
      shown();
      shown = null;
    }
  });
  page.arranged.push((a) => {
    wanted = a.scale >= 2 ? 2 : 1;
    if (shown === null && wanted !== target)
      useSheet(wanted);
    else if (shown !== null)
      tryLoadSheet(wanted); // on its way while the page loads, as one of its images
  });
  firstView.then(() => {
    if (wanted !== target)
      useSheet(wanted);
  });

  return {
    firstView,
    paint(next) {
      cells = next.slice();
      drawSoon();
    },
    status(text) {
      status = text;
      drawSoon();
    },
    // Resolves once the view is drawn from the sheet the window wants.
    settled: async () => {
      let density;
      do {
        density = target;
        await tryLoadSheet(density);
      } while (density !== target);
    },
    // Both sheets, so that a new build taking over mid-visit leaves nothing of this one to fetch.
    loadSheets() {
      tryLoadSheet(1);
      tryLoadSheet(2);
    },
  };
}
