#pragma once

#include <QString>

// The approval screen's statements over the ERP's purchasing objects, in the
// form PostgreSQL runs them. Parameters are named as the screen names them.
namespace approval {

// The companies the session may use, plus row 0 named :todos ("<Todos>").
QString companies();
// The minimum-value switch of :codigo_empresa.
QString parameters();
// The pending orders for :codigo_empresa (0: every permitted company) within
// the session user's limit; with minimum, also at or above his minimum. With
// colours, each order also carries what its colour is drawn from
// (ITEM_APROVADO, ITEM_NAO_APROVADO, SITUACAO, as orderColours gives them).
QString orderList(bool minimum, bool colours = true);
// The items of :ano_ordem_compra / :numero_ordem_compra, in a stable order,
// with their computed columns (stock as of the session's SYSDATE()).
QString orderItems();
// The purchase requests of :material in process :ano / :numero; OBS begins
// with the bound label :rotulo_obs.
QString itemRequests();
// The supplier :codigo_fornecedor's registry record, when it has one.
QString supplierRecord();
// The colour inputs of order :p_ano_ordem / :p_numero_ordem, with its key:
// ORDEM (its own decision), ITEM_APROVADO, ITEM_NAO_APROVADO, SITUACAO.
QString orderColours();
// The order's decision as the database holds it now.
QString orderDecision();

} // namespace approval
