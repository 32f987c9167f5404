# The freight-card answer reader over arbitrary bytes: only the reader's own
# sources (Qt Core and XML), no network, no widgets.
find_package(Qt6 REQUIRED COMPONENTS Core Xml)
kavra_add_fuzzer(fuzz_freightcard_answer
  ${KAVRA_ROOT}/tests/lookups/fuzz_freightcard_answer.cpp
  ${KAVRA_ROOT}/src/lookups/freightcard/Messages.cpp
  ${KAVRA_ROOT}/src/lookups/freightcard/TReturnPamCard.cpp
  ${KAVRA_ROOT}/src/lookups/freightcard/LogMask.cpp
  ${KAVRA_ROOT}/src/platform/net/SoapEnvelope.cpp
  ${KAVRA_ROOT}/src/platform/net/TextMask.cpp
  ${KAVRA_ROOT}/src/platform/net/XmlBounds.cpp
  ${KAVRA_ROOT}/src/platform/net/XmlTree.cpp)
target_include_directories(fuzz_freightcard_answer PRIVATE ${KAVRA_ROOT}/src)
target_link_libraries(fuzz_freightcard_answer PRIVATE Qt6::Core Qt6::Xml)
