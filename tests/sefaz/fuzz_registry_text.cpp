// Fuzzes the text reading of the registry's answers with arbitrary bytes: the
// element rule, the character references, the postal code's digits and the
// gateway's error text never crash, and keep their promises.
#include "lookups/sefaz/RegistryText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // A reference never grows: its character takes at most two code units.
    if (registry::decodifica(text).size() > text.size())
        std::abort();
    for (const char *tag : {"infCad", "cStat", "xNome", "CEP", "ender"}) {
        const QString value = registry::GetValueTag(QLatin1String(tag), text);
        if (!value.isEmpty() && !text.contains(value))
            std::abort();
    }
    const QString cep = registry::cepDigitos(text);
    for (QChar c : cep) {
        if (c < u'0' || c > u'9')
            std::abort();
    }
    if (registry::respostaDeErro(text) && registry::motivoDoErro(text).size() > text.size())
        std::abort();
    return 0;
}
