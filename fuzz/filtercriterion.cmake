# The filter criterion's parser and compiler over arbitrary text: its own
# sources, the statement lexer, the parameters and the exact decimal; Qt Core.
kavra_add_fuzzer(fuzz_filter_criterion QT Core SOURCES
  ${KAVRA_ROOT}/tests/framework/fuzz_filter_criterion.cpp
  ${KAVRA_ROOT}/src/framework/FilterCriterion.cpp
  ${KAVRA_ROOT}/src/platform/db/SqlText.cpp
  ${KAVRA_ROOT}/src/platform/db/SqlIdentifier.cpp
  ${KAVRA_ROOT}/src/platform/db/Params.cpp
  ${KAVRA_ROOT}/src/platform/core/Decimal.cpp
  ${KAVRA_ROOT}/src/platform/core/Formats.cpp)
