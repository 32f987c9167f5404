# The exact decimal and the number formats over arbitrary bytes: only the
# core's own sources, Qt Core.
find_package(Qt6 REQUIRED COMPONENTS Core)
kavra_add_fuzzer(fuzz_decimal
  ${KAVRA_ROOT}/tests/core/fuzz_decimal.cpp
  ${KAVRA_ROOT}/src/platform/core/Decimal.cpp
  ${KAVRA_ROOT}/src/platform/core/Formats.cpp)
target_include_directories(fuzz_decimal PRIVATE ${KAVRA_ROOT}/src)
target_link_libraries(fuzz_decimal PRIVATE Qt6::Core)
