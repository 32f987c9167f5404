/*
 * Runs the entity detail modally for a request, or prepares it unseen, shows one role's screen and
 * ends the transaction.
 */
#include "registry/detail/AbreDetalhe.h"

#include "registry/detail/TF_Entidade2_Detalhe.h"

#include <QDialog>

#include <memory>

namespace registry {

void showEntityDetail(QWidget *owner, const DetailRequest &request)
{
    auto detalhe = std::make_unique<TF_Entidade2_Detalhe>(owner);
    detalhe->setSomenteLeitura(request.mode == DetailMode::Visualiza);
    const bool novo = request.mode == DetailMode::Novo;
    // A new entity is prepared with id 0, whatever id the request carries.
    detalhe->PreparaDetalhe(novo ? 0 : request.idEntidade.toLongLong(), novo);
    detalhe->situacao = request.situacao;
    detalhe->alterandoCliente = request.mode == DetailMode::Altera;
    detalhe->exec();
}

bool abrePapelSemDetalhe(QWidget *owner, const QVariant &idEntidade, Papel papel, bool somenteLeitura)
{
    const RoleFormFactory &factory = roleForm(papel);
    // Tested before the detail is prepared, so a role without a screen leaves no transaction
    // begun.
    if (!factory)
        return false;
    auto detalhe = std::make_unique<TF_Entidade2_Detalhe>(owner);
    detalhe->setSomenteLeitura(somenteLeitura);
    detalhe->PreparaDetalhe(idEntidade.toLongLong(), false);
    detalhe->situacao = QStringLiteral("A");
    {
        // The inner block destroys the role's form before ConfirmaTransacao ends the transaction.
        std::unique_ptr<QDialog> formulario(factory(owner, somenteLeitura));
        if (formulario)
            formulario->exec();
    }
    return detalhe->ConfirmaTransacao();
}

} // namespace registry
