#include "postal/TF_CepCadastro.h"

#include "postal/TF_CepCadastroDetalhe.h"
#include "postal/TF_Relatorio_Cep.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/DataGrid.h"

#include <QToolButton>

TF_CepCadastro::TF_CepCadastro(QWidget *owner) : TF_EntryGrid2(owner)
{
    setObjectName(QStringLiteral("F_CepCadastro"));
    Q_Cep = new db::Query(this);
    Q_Cep->setObjectName(QStringLiteral("Q_Cep"));
    Q_Cep->setSql(QStringLiteral("SELECT * FROM (\n"
                                 "SELECT C.CEP, C.LOGRADOURO, C.CODIGO_CIDADE, D.DESCRICAO CIDADE\n"
                                 "  FROM KAVRA_FIN.CEP C\n"
                                 "  LEFT JOIN KAVRA_FIN.CIDADE D ON D.ID_CIDADE = C.CODIGO_CIDADE\n"
                                 ") X\n"
                                 "/* Clausula ORDER BY */\n"
                                 "ORDER BY CEP"));
    Q_Cep->setCachedUpdates(true);
    // The hyphen is stored with the code.
    Q_Cep->afterOpen = [](db::Query &q) {
        q.fieldByName(QStringLiteral("CEP")).setEditMask(QStringLiteral("00000\\-000;1;_"));
    };
    Upd_Cep = new db::UpdateSql(this);
    Upd_Cep->setObjectName(QStringLiteral("Upd_Cep"));
    Upd_Cep->setInsertSql(QStringLiteral("INSERT INTO KAVRA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE)\n"
                                         "VALUES (:CEP, :LOGRADOURO, :CODIGO_CIDADE)"));
    Upd_Cep->setModifySql(QStringLiteral("UPDATE KAVRA_FIN.CEP SET CEP = :CEP, LOGRADOURO = :LOGRADOURO,"
                                         " CODIGO_CIDADE = :CODIGO_CIDADE\nWHERE CEP = :OLD_CEP"));
    Upd_Cep->setDeleteSql(QStringLiteral("DELETE FROM KAVRA_FIN.CEP WHERE CEP = :OLD_CEP"));
    Q_Cep->setUpdateObject(Upd_Cep);
    DS_Cep = new db::DataSource(this, Q_Cep);
    DS_Cep->setObjectName(QStringLiteral("DS_Cep"));
    MainTable = Q_Cep;

    DBGrid1 = addListGrid(Q_Cep);
    B_Print->setEnabled(true);

    F_CepCadastroDetalhe = new TF_CepCadastroDetalhe(this, DS_Cep);
    resize(560, 420);
    TF_CepCadastro::retranslateUi();
}

// The record form goes first, while the rows it edits are still there.
TF_CepCadastro::~TF_CepCadastro()
{
    delete F_CepCadastroDetalhe;
}

void TF_CepCadastro::retranslateUi()
{
    TF_EntryGrid2::retranslateUi();
    setWindowTitle(tr("Cep"));
    DBGrid1->datasetModel()->setColumns({{QStringLiteral("CEP"), tr("Cep"), 80},
                                         {QStringLiteral("LOGRADOURO"), tr("Logradouro"), 260},
                                         {QStringLiteral("CIDADE"), tr("Cidade"), 160}});
}

void TF_CepCadastro::FormShow()
{
    TF_EntryGrid2::FormShow();
    Q_Cep->close();
    Q_Cep->open();
}

void TF_CepCadastro::B_NovoClick()
{
    TF_EntryGrid2::B_NovoClick();
    F_CepCadastroDetalhe->NovoRegistro(Q_Cep);
}

void TF_CepCadastro::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    F_CepCadastroDetalhe->AlteraRegistro(Q_Cep);
}

void TF_CepCadastro::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    F_CepCadastroDetalhe->ExcluiRegistro(Q_Cep);
}

void TF_CepCadastro::B_PrintClick()
{
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick();
    TF_Relatorio_Cep report(Q_Cep);
    report.Preview(this);
}
