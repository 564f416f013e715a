# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# The version the project declares must be the one the metadata's latest release, the Windows
# version information, the manual page and the changelog's latest entry name, or a new release
# ships with stale numbers.
# Usage: cmake -DVERSION=x.y.z -DMETAINFO=file -DRC=file -DMAN=file -DCHANGELOG=file
#        -P CheckVersion.cmake
string(REPLACE "." ", " numbers ${VERSION})
file(READ ${METAINFO} METAINFO_TEXT)
file(READ ${RC} RC_TEXT)
file(READ ${MAN} MAN_TEXT)
file(READ ${CHANGELOG} CHANGELOG_TEXT)

set(expected
  "METAINFO|<release version=\"${VERSION}\""
  "RC|FILEVERSION ${numbers}, 0"
  "RC|PRODUCTVERSION ${numbers}, 0"
  "RC|\"FileVersion\", \"${VERSION}\""
  "RC|\"ProductVersion\", \"${VERSION}\""
  "MAN|\"Kalvera ${VERSION}\""
)
foreach(entry ${expected})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 file)
  list(GET entry 1 text)
  string(FIND "${${file}_TEXT}" "${text}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${${file}} lacks ${text}")
  endif()
endforeach()
# The latest entry comes first.
if(NOT CHANGELOG_TEXT MATCHES "^kalvera \\(${VERSION}\\) ")
  message(SEND_ERROR "${CHANGELOG} does not start with kalvera (${VERSION})")
endif()
