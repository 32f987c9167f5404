# The statement lexer and the identifier checks over arbitrary text: only
# their own sources, Qt Core.
kavra_add_fuzzer(fuzz_sql_text QT Core SOURCES
  ${KAVRA_ROOT}/tests/db/fuzz_sql_text.cpp
  ${KAVRA_ROOT}/src/platform/db/SqlText.cpp
  ${KAVRA_ROOT}/src/platform/db/SqlIdentifier.cpp)
