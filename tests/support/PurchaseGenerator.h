#pragma once

class TestDatabase;

// The large set of purchase orders for benchmarks and tests of scale.
namespace purchase {

// Loads the large-set generator (erp/gerador_compras.sql, not part of the
// stand-in's scripts) into the copy and makes a set of pending orders of the
// given year.
void generate(TestDatabase &db, int orders, int ano);

} // namespace purchase
