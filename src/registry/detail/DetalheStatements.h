#pragma once

#include "registry/detail/Papeis.h"

#include <QString>

// The entity detail's statements.
namespace registry::detalhe {

// The entity with its description, registration text, country and employee code (:ID_ENTIDADE).
QString entidade();
QString entidadeInsert();
// Writes what the screen edits; the activation and what the screen only carries are left as they are.
QString entidadeModify();

// The role's rows of the entity (:ID_ENTIDADE; the adviser and rancher also :ID_TIPO_ENTIDADE).
QString papel(Papel papel);
// Deletes the role's record(s) of the entity; values bound from the role's current row.
QString papelDelete(Papel papel);
// Copies the entity's data into the role's record (only customer, supplier,
// employee, sales agent and carrier); empty for the others.
QString papelCopia(Papel papel);

QString parametroSetup();
QString tiposEntidade();
QString setupEntidade();
QString delRelacEntidade();
QString configKavra();
QString bloqueioDesbloqueio();
QString localizaEnderecoClientes();
// The city of a postal code (:CEP), joined on the city's id.
QString cidadeDoCep();
QString emails();
QString telefones();

} // namespace registry::detalhe
