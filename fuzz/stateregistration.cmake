# The state-registration checker's C entry over arbitrary bytes.
set(stateregistration_dir ${KAVRA_ROOT}/stateregistration)
kavra_add_fuzzer(fuzz_inscricao_estadual SOURCES
  ${KAVRA_ROOT}/tests/stateregistration/fuzz_inscricao_estadual.cpp
  ${stateregistration_dir}/ConsisteInscricaoEstadual.cpp
  ${stateregistration_dir}/StateRegistration.cpp
  ${stateregistration_dir}/DigitString.cpp
  ${stateregistration_dir}/CheckDigit.cpp
  ${stateregistration_dir}/NorthRules.cpp
  ${stateregistration_dir}/NortheastRules.cpp
  ${stateregistration_dir}/CentreWestRules.cpp
  ${stateregistration_dir}/SoutheastRules.cpp
  ${stateregistration_dir}/SouthRules.cpp)
target_include_directories(fuzz_inscricao_estadual PRIVATE ${stateregistration_dir})
