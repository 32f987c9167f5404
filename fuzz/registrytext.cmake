# The text reading of the tax registry's answers over arbitrary bytes (Qt Core only).
kavra_add_fuzzer(fuzz_registry_text QT Core SOURCES
  ${KAVRA_ROOT}/tests/sefaz/fuzz_registry_text.cpp
  ${KAVRA_ROOT}/src/lookups/sefaz/RegistryText.cpp)
