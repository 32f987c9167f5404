#pragma once

#include <QString>

class TestDatabase;

// The approval screen's statements over the purchasing stand-in, in the form
// PostgreSQL runs them: what the stand-in must answer, for its tests and
// benchmarks. Parameters are named as the screen names them.
namespace purchase {

// The order list for :codigo_empresa (0: every permitted company); with
// minimum, also the minimum-value filter.
QString orderList(bool minimum);
// The items of :ano_ordem_compra / :numero_ordem_compra, with their computed
// columns (stock as of the session's SYSDATE()).
QString orderItems();
// The purchase requests of :material in process :ano / :numero.
QString itemRequests();
// The colour inputs of order :p_ano_ordem / :p_numero_ordem.
QString orderColours();

// Loads the large-set generator (erp/gerador_compras.sql, not part of the
// stand-in's scripts) into the copy and makes a set of pending orders of the
// given year.
void generate(TestDatabase &db, int orders, int ano);

} // namespace purchase
