// Fuzzes the postal-code answer reader with arbitrary bytes: it must either
// give addresses or throw core::Error, never crash, leak, read out of bounds
// or run away on references that point at each other or multiply.
#include "lookups/cep/CepMessages.h"
#include "platform/core/Error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (const char *operation : {"ConsultaCep", "ConsultaEndereco"}) {
        try {
            const postalcode::CepStructArray found = postalcode::readCepAnswer(bytes, QLatin1String(operation));
            for (const postalcode::CepStruct &a : found)
                (void)(a.cep.size() + a.endereco.size() + a.bairro.size() + a.nome_munic.size() + a.uf.size());
        } catch (const core::Error &) {
        }
    }
    return 0;
}
