#pragma once

#include "lookups/cep/TDadosCEP.h"

namespace postalcode {

// Writes an address found by the service into the ERP's tables, so that they
// grow with use: the city (KAVRA_FIN.CIDADE) by state and name, created with
// the next KAVRA_FIN.SQ_CIDADE value as both its id and its code when missing
// (dados.IDCidade takes its id), then the postal code (KAVRA_FIN.CEP) unless
// it is there already (its stored street and district stay as they are).
//
// All or nothing: in a transaction of its own when none is open, else under
// a savepoint in the caller's, which a failure leaves usable. A city or postal
// code that another session inserts at the same moment counts as already
// there. An empty or non-numeric municipality code stores null.
void sincronizaTabelas(TDadosCEP &dados);

} // namespace postalcode
