# The exact decimal and the number formats over arbitrary bytes: only the
# core's own sources, Qt Core.
kavra_add_fuzzer(fuzz_decimal QT Core SOURCES
  ${KAVRA_ROOT}/tests/core/fuzz_decimal.cpp
  ${KAVRA_ROOT}/src/platform/core/Decimal.cpp
  ${KAVRA_ROOT}/src/platform/core/Formats.cpp)
