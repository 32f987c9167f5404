/*
 * Shows one supplier occurrence through the data source of the supplier screen, without a query of
 * its own. That screen has to be open when the form is built, or the constructor throws. The boxes
 * around the text are read-only and skipped by the focus, which leaves the memo as the one place
 * to type. Each show enables the memo again and then disables it if the current record already
 * names a reader.
 */
#include "registry/supplier/TF_Entidade2_Fornecedor_Ocorrencia.h"

#include "platform/core/Error.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBMemo.h"
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

db::DataSource *fonte()
{
    // Failing here with a readable message keeps the constructor from going through a null
    // pointer. The data source returned belongs to the supplier screen; this form only borrows it.
    if (!F_Entidade2_Fornecedor)
        throw core::Error(TF_Entidade2_Fornecedor_Ocorrencia::tr("A tela do fornecedor não está aberta."));
    return F_Entidade2_Fornecedor->dsOcorrencia;
}

} // namespace

TF_Entidade2_Fornecedor_Ocorrencia::TF_Entidade2_Fornecedor_Ocorrencia(QWidget *owner) : TF_DetailGrid2(owner)
{
    setObjectName(QStringLiteral("F_Entidade2_Fornecedor_Ocorrencia"));
    db::DataSource *ds = fonte();
    const auto mostra = [ds](QWidget *parent, const char *name, const char *field, int width) {
        auto *e = new ui::DBEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setDataSource(ds, QLatin1String(field));
        e->setReadOnly(true);
        // Read-only alone would still let Tab stop in the box. With no focus policy the keyboard
        // passes over it to the memo.
        e->setFocusPolicy(Qt::NoFocus);
        e->setMaximumWidth(width);
        return e;
    };
    const auto rotulo = [](QWidget *buddy) {
        // The label takes the parent of its box, so both land in the same frame and the box must
        // be created first.
        auto *l = new QLabel(buddy->parentWidget());
        l->setBuddy(buddy);
        return l;
    };

    auto *topo = new QFrame(clientArea());
    topo->setObjectName(QStringLiteral("pnlTopo"));
    dbeNumero = mostra(topo, "dbeNumero", "ID_OCORRENCIA_FORNECEDOR", 110);
    dbeUsuario = mostra(topo, "dbeUsuario", "USUARIO", 180);
    dbeDataCriacao = mostra(topo, "dbeDataCriacao", "DATA_CRIACAO", 110);
    lblNumero = rotulo(dbeNumero);
    lblUsuario = rotulo(dbeUsuario);
    lblDataCriacao = rotulo(dbeDataCriacao);
    auto *linhaTopo = new QHBoxLayout(topo);
    linhaTopo->setContentsMargins(0, 0, 0, 0);
    // Each label is added just before its box, giving the left-to-right order number, author,
    // date.
    for (auto [l, e] : {std::pair<QLabel *, QWidget *>{lblNumero, dbeNumero}, {lblUsuario, dbeUsuario},
                        {lblDataCriacao, dbeDataCriacao}}) {
        linhaTopo->addWidget(l);
        linhaTopo->addWidget(e);
    }
    linhaTopo->addStretch();

    DBMemo1 = new ui::DBMemo(clientArea());
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setDataSource(ds, QStringLiteral("HISTORICO"));

    auto *base = new QFrame(clientArea());
    base->setObjectName(QStringLiteral("pnlBaixa"));
    dbeUsuarioLeitura = mostra(base, "dbeUsuarioLeitura", "USUARIO_LEITURA", 180);
    dbeDataLeitura = mostra(base, "dbeDataLeitura", "DATA_LEITURA", 140);
    lblUsuarioLeitura = rotulo(dbeUsuarioLeitura);
    lblDataLeitura = rotulo(dbeDataLeitura);
    auto *linhaBase = new QHBoxLayout(base);
    linhaBase->setContentsMargins(0, 0, 0, 0);
    linhaBase->addWidget(lblUsuarioLeitura);
    linhaBase->addWidget(dbeUsuarioLeitura);
    linhaBase->addWidget(lblDataLeitura);
    linhaBase->addWidget(dbeDataLeitura);
    linhaBase->addStretch();

    auto *layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(topo);
    // The memo alone has a stretch factor, so it takes the extra height when the window grows.
    layout->addWidget(DBMemo1, 1);
    layout->addWidget(base);
    resize(620, 380);
    // Called last because retranslateUi uses all five labels without checking them for null.
    TF_Entidade2_Fornecedor_Ocorrencia::retranslateUi();
}

void TF_Entidade2_Fornecedor_Ocorrencia::FormShow()
{
    FirstTabField = DBMemo1;
    // Undoes the disabling left by an earlier show, when the form may have displayed an occurrence
    // already read.
    DBMemo1->setEnabled(true);
    TF_DetailGrid2::FormShow();
    // An occurrence already marked as read stays as it was read.
    db::Query *q = MainTable;
    // The table is checked for null and for being open before its field is read. An empty
    // USUARIO_LEITURA counts as unread and leaves the memo enabled.
    if (q && q->active() && !q->fieldByName(QStringLiteral("USUARIO_LEITURA")).asString().isEmpty())
        DBMemo1->setEnabled(false);
}

void TF_Entidade2_Fornecedor_Ocorrencia::retranslateUi()
{
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Fornecedor Ocorrência"));
    lblNumero->setText(tr("Número"));
    lblUsuario->setText(tr("Criação"));
    lblDataCriacao->setText(tr("Data"));
    lblUsuarioLeitura->setText(tr("Baixado"));
    lblDataLeitura->setText(tr("Data"));
}
