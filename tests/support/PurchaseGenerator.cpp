#include "PurchaseGenerator.h"

#include "TestDatabase.h"

#include <QFile>

#include <stdexcept>

namespace purchase {

void generate(TestDatabase &db, int orders, int ano)
{
    QFile script(QStringLiteral(KAVRA_SOURCE_DIR "/erp/gerador_compras.sql"));
    if (!script.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read erp/gerador_compras.sql");
    if (!db.valueAdmin(QStringLiteral("select to_regproc('kavra_mat.gera_compras_bench') is not null")).toBool())
        db.execAdmin(QString::fromUtf8(script.readAll()));
    db.execAdmin(QStringLiteral("select kavra_mat.gera_compras_bench(%1, %2)").arg(orders).arg(ano));
}

} // namespace purchase
