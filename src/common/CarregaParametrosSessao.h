#pragma once

#include <QString>

// Reads the host's "*BDE*" session rows in order, deletes them, and returns
// their NAME=VALUE lines.
QString CarregaParametrosSessao();
