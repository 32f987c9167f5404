# The postal-code answer reader over arbitrary bytes: the envelope, the
# references resolved and the addresses read (Qt Core and XML only).
kavra_add_fuzzer(fuzz_cep_answer QT Core Xml SOURCES
  ${KAVRA_ROOT}/tests/lookups/fuzz_cep_answer.cpp
  ${KAVRA_ROOT}/src/lookups/cep/CepMessages.cpp
  ${KAVRA_ROOT}/src/platform/net/SoapEncoding.cpp
  ${KAVRA_ROOT}/src/platform/net/SoapEnvelope.cpp
  ${KAVRA_ROOT}/src/platform/net/XmlBounds.cpp
  ${KAVRA_ROOT}/src/platform/net/XmlTree.cpp)
