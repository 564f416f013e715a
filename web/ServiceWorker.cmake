# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes the service worker into the site folder SITE from TEMPLATE: the list of every file of
# the site and a name of the build taken from their content, so that a changed file makes a
# new worker and a new cache. Run with cmake -P once everything else is in SITE.
file(GLOB names RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM names sw.js)
list(SORT names)
set(content "")
set(files "")
foreach(name ${names})
  if(IS_DIRECTORY ${SITE}/${name})
    continue()
  endif()
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND content "${name} ${hash}\n")
  string(APPEND files "'${name}', ")
endforeach()
string(SHA256 build "${content}")
string(SUBSTRING ${build} 0 16 KALVERA_BUILD)
string(REGEX REPLACE ", $" "" KALVERA_FILES "${files}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
