#pragma once

class TestDatabase;

// Adds count generated entities, with roles, to a test database copy
// (bench/registry/gera_entidades.sql); about 75 s for a million on two cores.
void seedEntities(TestDatabase &database, int count);
