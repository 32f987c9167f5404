// Fuzzes the checker's C entry with arbitrary bytes for both arguments: the
// first byte says where the input splits into the number and the state.
#include "ConsisteInscricaoEstadual.h"
#include "StateRegistration.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const size_t split = data[0] % size;
    // Copies end at the first zero byte, as a C caller's strings would.
    const std::string number(reinterpret_cast<const char *>(data + 1), split > 0 ? split - 1 : 0);
    const std::string state(reinterpret_cast<const char *>(data + split), size - split);
    const int result = ConsisteInscricaoEstadual(number.c_str(), state.c_str());
    if (result != 0 && result != 1)
        std::abort();
    // The C entry and the C++ one agree on what the C caller can pass.
    const bool valid = stateregistration::isValid(number.c_str(), state.c_str());
    if (valid != (result == 0))
        std::abort();
    if (ConsisteInscricaoEstadual(nullptr, state.c_str()) != 1 || ConsisteInscricaoEstadual(number.c_str(), nullptr) != 1)
        std::abort();
    return 0;
}
