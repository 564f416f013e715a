#pragma once

// The test binary's second mode: a separate process that saves a table to a file again and
// again, to race another one doing the same.
namespace kalvera::test {

inline constexpr const char* SaveHelperFlag = "--save-repeatedly";
inline constexpr int SaveHelperRounds = 40;

// Saves the table MakeTable(tag, best) to `path` SaveHelperRounds times; 0 when every save went
// through.
int SaveRepeatedly(const char* path, const char* tag, int best);

} // namespace kalvera::test
