/*
 * Runs the seed script through execAdmin in one batch, after a setting that hands it the number of
 * entities to generate.
 */
#include "EntitySeed.h"

#include "TestDatabase.h"

#include <QFile>

#include <stdexcept>

void seedEntities(TestDatabase &database, int count)
{
    QFile script(QStringLiteral(KAVRA_ENTITY_SEED_SQL));
    if (!script.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " KAVRA_ENTITY_SEED_SQL);
    database.execAdmin(QStringLiteral("set kavra.bench_entidades = %1;\n").arg(count) + QString::fromUtf8(script.readAll()));
}
