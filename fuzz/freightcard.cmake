# The freight-card answer reader over arbitrary bytes: only the reader's own
# sources (Qt Core and XML), no network, no widgets.
kavra_add_fuzzer(fuzz_freightcard_answer QT Core Xml SOURCES
  ${KAVRA_ROOT}/tests/lookups/fuzz_freightcard_answer.cpp
  ${KAVRA_ROOT}/src/lookups/freightcard/Messages.cpp
  ${KAVRA_ROOT}/src/lookups/freightcard/TReturnPamCard.cpp
  ${KAVRA_ROOT}/src/lookups/freightcard/LogMask.cpp
  ${KAVRA_ROOT}/src/platform/net/SoapEncoding.cpp
  ${KAVRA_ROOT}/src/platform/net/SoapEnvelope.cpp
  ${KAVRA_ROOT}/src/platform/net/TextMask.cpp
  ${KAVRA_ROOT}/src/platform/net/XmlBounds.cpp
  ${KAVRA_ROOT}/src/platform/net/XmlTree.cpp)
