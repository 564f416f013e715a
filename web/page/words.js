// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in words, from the core: the view's description, and what the game says as it
// moves on, into a polite live region. The same words twice are set apart by a trailing
// space, so that they are said again.
export function makeWords() {
  const words = document.getElementById('words');
  const said = document.getElementById('said');
  return {
    describeView(text) {
      words.textContent = text;
    },
    announce(text) {
      said.textContent = said.textContent === text ? `${text}\u00a0` : text;
    },
  };
}
