#pragma once

#include "lookups/sefaz/TXMLCadastro.h"

#include <QString>

namespace registry {

// Asks the current company's gateway about a document in a state, or takes
// the answer kept from the last 24 hours, and reads it into a fresh record:
// the whole answer in XML, its status, reason and (for a single
// registration) the firm's fields. Never throws: no gateway settings, an
// address that would send the credentials in clear, a failure on the way or
// an error answer leave both statuses empty and the reason in MotivoRetorno.
// Inside the caller's transaction its work runs under a savepoint, so that
// the transaction goes on whatever happens here.
TXMLCadastro consultaEDoc(const QString &documento, const QString &uf) noexcept;

} // namespace registry
