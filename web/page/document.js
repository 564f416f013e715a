// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as the build writes it, with everything its first view needs in it: the style, the
// core's layout and the first script; the rest's script is carried as text, unread until the
// first script runs it once the view is up. Only the plain tile sheet, which the first view is
// drawn from at any scale, and the module come as files, both fetched from the head at once,
// the sheet first.
export const pageDocument = ({ style, layout, first, rest }) => `<!DOCTYPE html>
<!-- SPDX-FileCopyrightText: 2026 Ulmstead -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="theme-color" content="#202020">
<title></title>
<link rel="icon" type="image/png" sizes="16x16" href="icon-16.png">
<link rel="icon" type="image/png" sizes="32x32" href="icon-32.png">
<link rel="apple-touch-icon" href="icon-192.png">
<link rel="manifest" href="manifest.webmanifest">
<style>
${style}</style>
<link rel="preload" href="tiles.png" as="image" fetchpriority="high">
<link rel="preload" href="kalvera.wasm" as="fetch" type="application/wasm" crossorigin fetchpriority="low">
</head>
<body>
<div id="hoofd">
<canvas id="view" width="220" height="300"></canvas>
<div id="stb"></div>
</div>
<div id="touch" hidden></div>
<details id="legend" hidden><summary>Keys</summary></details>
<div id="PopupMenu1" role="menu" hidden></div>
<script type="application/json" id="layout">
${layout}</script>
<script>
${first}</script>
<script type="text/x-kalvera-rest" id="rest">
${rest}</script>
</body>
</html>
`;
