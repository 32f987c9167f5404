// Checks of order categories and export layouts.
#include "common/Comum.h"

#include "platform/db/TempQuery.h"
#include "platform/ui/MessageService.h"

#include <QCoreApplication>

bool CategoriaPedidoAtiva(double sequencial)
{
    if (sequencial == 0)
        return true; // no category chosen
    db::TempQuery q(QStringLiteral(
        "Select Ativa from KAVRA_VEN.CATEGORIA_PEDIDO where sequencial_categoria_pedido = :sequencial_categoria_pedido"));
    q.paramByName(QStringLiteral("sequencial_categoria_pedido")).setAsFloat(sequencial);
    q.open();
    if (q.isEmpty()) {
        ui::MessageService::messageBox(QCoreApplication::translate("Comum", "Categoria não cadastrada!"),
                                       ui::MessageKind::Warning);
        return false;
    }
    if (q.fieldByName(QStringLiteral("Ativa")).asInteger() == 0) {
        ui::MessageService::messageBox(QCoreApplication::translate("Comum", "Atenção! Esta categoria está desativada!"),
                                       ui::MessageKind::Error);
        return false;
    }
    return true;
}

double LayoutExportacaoAtivo(double id)
{
    db::TempQuery q(QStringLiteral("SELECT ativo FROM kavra_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"));
    q.paramByName(QStringLiteral("id_layout_exp")).setAsFloat(id);
    q.open();
    return q.isEmpty() ? 0 : q.fieldByName(QStringLiteral("ativo")).asFloat();
}
