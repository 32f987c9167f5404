# The clause scanner and the sort it writes over arbitrary text: only the
# lexer's own sources, Qt Core.
kavra_add_fuzzer(fuzz_sql_clauses QT Core SOURCES
  ${KAVRA_ROOT}/tests/db/fuzz_sql_clauses.cpp
  ${KAVRA_ROOT}/src/platform/db/SqlText.cpp)
