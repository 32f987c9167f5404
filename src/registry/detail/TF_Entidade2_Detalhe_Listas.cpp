// The e-mail and phone lists kept beside the record.
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include "platform/db/Query.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"

#include <QVBoxLayout>

QWidget *TF_Entidade2_Detalhe::criaAbaEmail()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsEmail"));
    m_emailModel = new ui::DatasetModel(Q_Email, this);
    m_emailModel->setColumns({
        ui::GridColumn{QStringLiteral("TIPO_MAIL"), QString(), 160},
        ui::GridColumn{QStringLiteral("EMAIL"), QString(), 420},
    });
    GridEmail = new ui::DataGrid(page);
    GridEmail->setObjectName(QStringLiteral("GridEmail"));
    GridEmail->setDatasetModel(m_emailModel);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(GridEmail);
    return page;
}

QWidget *TF_Entidade2_Detalhe::criaAbaTelefones()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsTelefones"));
    m_telefoneModel = new ui::DatasetModel(Q_Telefones, this);
    m_telefoneModel->setColumns({
        ui::GridColumn{QStringLiteral("DESCRICAO_TIPO"), QString(), 120},
        ui::GridColumn{QStringLiteral("DDI"), QString(), 60, Qt::AlignRight | Qt::AlignVCenter},
        ui::GridColumn{QStringLiteral("DDD"), QString(), 60, Qt::AlignRight | Qt::AlignVCenter},
        ui::GridColumn{QStringLiteral("NUMERO_TELEFONE"), QString(), 160, Qt::AlignRight | Qt::AlignVCenter},
    });
    cc = new ui::DataGrid(page);
    cc->setObjectName(QStringLiteral("cc"));
    cc->setDatasetModel(m_telefoneModel);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(cc);
    return page;
}

void TF_Entidade2_Detalhe::abreListas()
{
    const QVariant id = qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).value();
    Q_Email->close();
    Q_Email->cancelUpdates();
    Q_Email->paramByName(QStringLiteral("id_entidade")).setValue(id);
    Q_Email->open();
    Q_Telefones->close();
    Q_Telefones->cancelUpdates();
    Q_Telefones->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(id);
    Q_Telefones->open();
}

void TF_Entidade2_Detalhe::postaEmailPendente()
{
    if (!Q_Email->active())
        return;
    const db::DataSetState s = Q_Email->state();
    if (s != db::DataSetState::Edit && s != db::DataSetState::Insert)
        return;
    if (Q_Email->fieldByName(QStringLiteral("EMAIL")).asString().isEmpty()
        || Q_Email->fieldByName(QStringLiteral("TIPO_MAIL")).asString().isEmpty())
        return;
    Q_Email->post();
}

void TF_Entidade2_Detalhe::ligaListas()
{
}
