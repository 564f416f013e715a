// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the page: joins the script's modules with esbuild into the first script (first.js
// and what it imports) and the rest (rest.js, with the module's loader MODULE that emscripten
// linked), and puts them into the page with the style sheet STYLE and the core's layout, which
// LAYOUT prints under Node.js. Run by the build after the link:
//   node build.mjs NPM_FOLDER MODULE LAYOUT STYLE OUTPUT
// where NPM_FOLDER holds the node_modules that web/package-lock.json pins.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { pageDocument } from './document.js';

const [npm, module, layoutTool, styleFile, output] = process.argv.slice(2);
const esbuild = createRequire(path.join(path.resolve(npm), 'package.json'))('esbuild');
const here = path.dirname(fileURLToPath(import.meta.url));

// One script of the page: `entry` and what it imports, the module's loader as 'kalvera-module'.
const join = async (entry, options = {}) => (await esbuild.build({
  entryPoints: [path.join(here, entry)],
  bundle: true,
  write: false,
  format: 'iife',
  target: 'es2022',
  minify: true,
  legalComments: 'none',
  logLevel: 'warning',
  plugins: [{
    name: 'kalvera-module',
    setup(build) {
      build.onResolve({ filter: /^kalvera-module$/ }, () => ({ path: path.resolve(module) }));
    },
  }],
  ...options,
})).outputFiles[0].text;

const first = await join('first.js');
const rest = await join('rest.js', { globalName: 'kalveraRest' });
const style = fs.readFileSync(styleFile, 'utf8');
// "</" would end the element early: in JSON, "<\/" is the same string.
const layout = execFileSync(process.execPath, [layoutTool], { encoding: 'utf8' }).replaceAll('</', '<\\/');
for (const [name, text, end] of [['style', style, /<\/style/i], ['first', first, /<\/script|<!--/i],
                                 ['rest', rest, /<\/script|<!--/i]]) {
  if (end.test(text))
    throw new Error(`the ${name} holds what would end its element`);
}
fs.writeFileSync(output, pageDocument({ style, layout, first, rest }));
