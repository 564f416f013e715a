# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the page OUTPUT from PAGE with the style sheet STYLE, the core's layout (printed by
# running LAYOUT under NODE) and the script SCRIPT written into it, so that its first view
# waits for no file but the module and the tile sheet, and the page sets itself up while the
# module loads. Run with cmake -P after the link.
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
execute_process(COMMAND ${NODE} ${LAYOUT} OUTPUT_VARIABLE layout COMMAND_ERROR_IS_FATAL ANY)
# "</" would end the element early: in JSON, "<\/" is the same string.
string(REPLACE "</" "<\\/" layout "${layout}")
if(style MATCHES "</[sS][tT][yY][lL][eE]")
  message(FATAL_ERROR "${STYLE} holds \"</style\"")
endif()
if(script MATCHES "</[sS][cC][rR][iI][pP][tT]|<!--")
  message(FATAL_ERROR "${SCRIPT} holds \"</script\" or \"<!--\"")
endif()
foreach(part "style;<link rel=\"stylesheet\" href=\"kalvera.css\">;<style>"
             "layout;<script type=\"application/json\" id=\"layout\"></script>;<script type=\"application/json\" id=\"layout\">"
             "script;<script async src=\"kalvera.js\"></script>;<script>")
  list(GET part 0 name)
  list(GET part 1 tag)
  list(GET part 2 open)
  string(FIND "${page}" "${tag}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${PAGE} has no ${tag}")
  endif()
  string(LENGTH "${tag}" length)
  string(SUBSTRING "${page}" 0 ${at} before)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${page}" ${after} -1 rest)
  string(REGEX REPLACE "^<([a-z]+).*$" "</\\1>" close "${open}")
  set(page "${before}${open}\n${${name}}${close}${rest}")
endforeach()
file(WRITE ${OUTPUT} "${page}")
