/*
 * Gives the supplier's sub-forms one way to edit, save and close a record held in a query with
 * cached updates. A derived form hands its query to ligaRegistro(), whose signals then keep the
 * save controls and the labels in step. Saving goes through Salva(), which throws on refusal, so
 * the code after it runs only when the data was applied.
 */
#include "registry/supplier/FornecedorSubForm.h"

#include "registry/BotaoLista.h"

#include "framework/TF_PesquisaGlobal.h"
#include "platform/core/Error.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

#include <memory>

FornecedorSubForm::FornecedorSubForm(QWidget *owner) : TF_DetailGrid2(owner) {}

// Must run before the other methods, most of which use m_registro without a null check. The label
// refreshes are wrapped in ui::guard so that an exception from a look-up does not escape through a
// signal.
void FornecedorSubForm::ligaRegistro(db::Query *query)
{
    m_registro = query;
    connect(query, &db::Query::stateChanged, this, [this] { atualizaEstado(); });
    connect(query, &db::Query::fieldChanged, this, [this] { ui::guard([this] { atualizaRotulos(); }); });
    connect(query, &db::Query::currentChanged, this, [this] { ui::guard([this] { atualizaRotulos(); }); });
    connect(query, &db::Query::dataReset, this, [this] { ui::guard([this] { atualizaRotulos(); }); });
    atualizaEstado();
}

bool FornecedorSubForm::editando() const
{
    const db::DataSetState s = m_registro->state();
    return s == db::DataSetState::Edit || s == db::DataSetState::Insert;
}

void FornecedorSubForm::atualizaEstado()
{
    const bool grava = m_registro->active() && editando();
    B_Grava->setEnabled(grava);
    Grava1->setEnabled(grava);
}

// ExecutaOnExit() comes first so that it runs before the record is posted.
void FornecedorSubForm::Salva()
{
    ExecutaOnExit();
    db::Query &q = *m_registro;
    try {
        if (editando())
            q.post();
        q.applyUpdates();
    } catch (...) {
        // The user corrects the record and saves again.
        if (q.active() && q.state() == db::DataSetState::Browse && !q.isEmpty())
            q.edit();
        // Rethrown so that B_GravaClick() does not close the form and B_NovoClick() does not add a
        // row.
        throw;
    }
    // The cache is released only after the updates were applied. m_gravou is set before
    // aposGravar(), so it stays true even if that call throws.
    q.commitUpdates();
    m_gravou = true;
    aposGravar();
}

void FornecedorSubForm::novaLinha()
{
    m_registro->append();
}

void FornecedorSubForm::B_NovoClick()
{
    if (editando())
        Salva();
    novaLinha();
    FormShow();
}

void FornecedorSubForm::B_GravaClick()
{
    Salva();
    // Set before accept() so that canClose() does not ask about a record already saved.
    m_fechando = true;
    m_registro->close();
    accept();
}

// Yes closes only if Salva() reached its end: ui::guard holds back the exception, and salvou stays
// false. No falls through to the close below, and any other answer keeps the form open.
bool FornecedorSubForm::canClose()
{
    if (m_fechando || !m_registro)
        return true;
    if (m_registro->active() && editando()) {
        switch (ui::MessageService::messageBox(tr("Deseja gravar os dados?"), ui::MessageKind::Confirmation,
                                               ui::MessageButtons::YesNoCancel, ui::MessageService::messageCaption(),
                                               this)) {
        case ui::Answer::Yes: {
            bool salvou = false;
            ui::guard([this, &salvou] {
                Salva();
                salvou = true;
            });
            if (!salvou)
                return false;
            break;
        }
        case ui::Answer::No:
            break;
        default:
            return false;
        }
    }
    // Closing drops what was not saved.
    m_fechando = true;
    m_registro->close();
    return true;
}

// A database error is asked for the constraint it violated; for other errors the constraint's name
// is searched in the message, ignoring case. With neither a match nor a text in outro, the error's
// own message is shown.
void FornecedorSubForm::avisaErroGravacao(const core::Error &erro, const QString &constraint, const QString &texto,
                                          const QString &outro)
{
    const auto *banco = dynamic_cast<const db::DatabaseError *>(&erro);
    const bool propria = banco ? banco->violates(constraint) : erro.message().contains(constraint, Qt::CaseInsensitive);
    ui::MessageService::messageBox(propria ? texto : (outro.isEmpty() ? erro.message() : outro),
                                   ui::MessageKind::Warning, ui::MessageButtons::Ok,
                                   ui::MessageService::messageCaption(), this);
}

// The pairs are copied into the list type that PesquisaGlobal() takes, in the order given.
QVariant FornecedorSubForm::pesquisa(const QString &sql, int resultado, bool palavra,
                                     std::initializer_list<std::pair<QString, QVariant>> valores)
{
    QList<QPair<QString, QVariant>> ligados;
    for (const auto &[nome, valor] : valores)
        ligados.append({nome, valor});
    return PesquisaGlobal(this, sql, resultado, palavra, ligados);
}

QLabel *FornecedorSubForm::rotuloNome(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(240);
    return l;
}
