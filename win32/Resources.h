#pragma once

// Resource ids shared by Kalvera.rc and the code.
#define IDB_TILES 101
