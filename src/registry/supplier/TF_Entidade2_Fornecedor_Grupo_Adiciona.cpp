/*
 * Links a supplier with families and groups in bulk, reading the pair from two number boxes where
 * 0 stands for all. A typed or picked family goes through FamiliaChange, which opens or closes the
 * group box, and FamiliaExit, which looks up its name; GrupoExit does the lookup for the group.
 * SpeedButton2Click turns the two values into at most one Incluir call and then reopens the supply
 * list. The supplier is read from the current row of F_Entidade2_Fornecedor, so that screen must
 * have its query open on a row.
 */
#include "registry/supplier/TF_Entidade2_Fornecedor_Grupo_Adiciona.h"

#include "registry/BotaoLista.h"

#include "common/Comum.h"
#include "framework/LookupField.h"
#include "framework/TF_PesquisaGlobal.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/NumericEdit.h"
#include "registry/supplier/TF_Entidade2_Fornecedor.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QShowEvent>
#include <QToolButton>

#include <memory>

namespace {

// The pick list on a statement with the supplier (and family) bound.
QVariant escolhe(QWidget *owner, const QString &sql, const QList<std::pair<QString, QVariant>> &valores)
{
    // Owns the dialog only when no shared F_PesquisaGlobal exists; it is then destroyed on return.
    // The shared one outlives the call and keeps the statement and options set below.
    std::unique_ptr<TF_PesquisaGlobal> propria;
    TF_PesquisaGlobal *dialogo = F_PesquisaGlobal;
    if (!dialogo) {
        propria = std::make_unique<TF_PesquisaGlobal>(owner);
        dialogo = propria.get();
    }
    // The order matters: the old result is closed before the statement is replaced, and the values
    // are bound after it because the parameter names belong to the new SQL.
    dialogo->Query->close();
    dialogo->Query->setSql(sql);
    for (const auto &[nome, valor] : valores)
        dialogo->Query->paramByName(nome).setValue(valor);
    // Both callers select the code first and the name second, and store the returned value as the
    // code.
    dialogo->ResultField = 1;
    dialogo->WordSearch = false;
    return dialogo->Open();
}

} // namespace

TF_Entidade2_Fornecedor_Grupo_Adiciona::TF_Entidade2_Fornecedor_Grupo_Adiciona(QWidget *owner) : TFilter5(owner)
{
    setObjectName(QStringLiteral("F_Entidade2_Fornecedor_Grupo_Adiciona"));
    QWidget *area = clientArea();
    const auto numero = [area](const char *name) {
        auto *e = new ui::NumericEdit(area);
        e->setObjectName(QLatin1String(name));
        // Codes are whole numbers, although the box hands them over as double.
        e->setDecimals(0);
        e->setShowSeparator(true);
        e->setMaximumWidth(100);
        return e;
    };
    const auto busca = [area](const char *name) { return registry::novoBotaoBusca(area, name); };
    const auto nome = [area](const char *name) {
        auto *l = new QLabel(area);
        l->setObjectName(QLatin1String(name));
        l->setMinimumWidth(240);
        l->setFrameShape(QFrame::StyledPanel);
        return l;
    };
    neditFamilia = numero("neditFamilia");
    sbPesquisaFamilia = busca("sbPesquisaFamilia");
    lbFamilia = nome("lbFamilia");
    neditGrupo = numero("neditGrupo");
    sbPesquisaGrupo = busca("sbPesquisaGrupo");
    lbGrupo = nome("lbGrupo");
    m_lblFamilia = new QLabel(area);
    m_lblFamilia->setBuddy(neditFamilia);
    m_lblGrupo = new QLabel(area);
    m_lblGrupo->setBuddy(neditGrupo);
    auto *grid = new QGridLayout(area);
    grid->addWidget(m_lblFamilia, 0, 0);
    grid->addWidget(neditFamilia, 0, 1);
    grid->addWidget(sbPesquisaFamilia, 0, 2);
    grid->addWidget(lbFamilia, 0, 3);
    grid->addWidget(m_lblGrupo, 1, 0);
    grid->addWidget(neditGrupo, 1, 1);
    grid->addWidget(sbPesquisaGrupo, 1, 2);
    grid->addWidget(lbGrupo, 1, 3);
    grid->setColumnStretch(3, 1);
    // Row 2 holds nothing; it takes the spare height and keeps the two input rows at the top.
    grid->setRowStretch(2, 1);

    onClick(sbPesquisaFamilia, [this] { sbPesquisaFamiliaClick(); });
    onClick(sbPesquisaGrupo, [this] { sbPesquisaGrupoClick(); });
    framework::pressWithF3(neditFamilia, sbPesquisaFamilia);
    framework::pressWithF3(neditGrupo, sbPesquisaGrupo);
    // Each edit of the family only switches the group box. The name lookups hang on
    // editingFinished instead, so the database is asked once per finished entry and not at every
    // keystroke.
    connect(neditFamilia, &ui::NumericEdit::valueEdited, this, [this] { ui::guard([this] { FamiliaChange(); }); });
    connect(neditFamilia, &QLineEdit::editingFinished, this, [this] { ui::guard([this] { FamiliaExit(); }); });
    connect(neditGrupo, &QLineEdit::editingFinished, this, [this] { ui::guard([this] { GrupoExit(); }); });
    // Called last because it writes to the labels and reads the number boxes created above. The
    // class name is spelled out since a virtual call in a constructor does not reach a derived
    // override.
    TF_Entidade2_Fornecedor_Grupo_Adiciona::retranslateUi();
    resize(520, 140);
}

QVariant TF_Entidade2_Fornecedor_Grupo_Adiciona::fornecedor() const
{
    if (!F_Entidade2_Fornecedor || !F_Entidade2_Fornecedor->qryFornecedor->active()
        || F_Entidade2_Fornecedor->qryFornecedor->isEmpty())
        return {};
    return F_Entidade2_Fornecedor->qryFornecedor->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::showEvent(QShowEvent *event)
{
    TFilter5::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; only a show made by the program sets the group box again.
    if (!event->spontaneous())
        habilitaGrupo(neditFamilia->Value() != 0);
}

// The group box and its search: window colour when usable, menu colour when not.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::habilitaGrupo(bool on)
{
    neditGrupo->setEnabled(on);
    sbPesquisaGrupo->setEnabled(on);
    QPalette p = neditGrupo->palette();
    // The colour is taken from the form's palette and not from the box. After a switch to off the
    // box's own Base already holds the menu colour, so reading it back could not restore the
    // window colour.
    p.setColor(QPalette::Base, palette().color(on ? QPalette::Base : QPalette::Window));
    neditGrupo->setPalette(p);
}

// A family other than 0 just opens the group box. Going back to 0 means all families, where a
// single group has no meaning, so the group returns to 0, both labels show their "all" texts and
// the group box closes.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::FamiliaChange()
{
    if (neditFamilia->Value() != 0) {
        habilitaGrupo(true);
        return;
    }
    neditGrupo->setValue(0);
    lbFamilia->setText(tr("<Todas>"));
    lbGrupo->setText(tr("<Todos>"));
    habilitaGrupo(false);
}

// Shows the name of the family entered; a lookup that gives null leaves the label blank. With 0 it
// shows the "all" text, closes the group box and takes the focus back to the family.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::FamiliaExit()
{
    const double familia = neditFamilia->Value();
    if (familia != 0) {
        lbFamilia->setText(BuscaValor(QStringLiteral("KAVRA_MAT.FAMILIA"), QStringLiteral("NOME"),
                                      QStringLiteral("CODIGO_FAMILIA"), QString(), familia)
                               .toString());
        return;
    }
    lbFamilia->setText(tr("<Todas>"));
    habilitaGrupo(false);
    neditFamilia->setFocus();
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::GrupoExit()
{
    const double grupo = neditGrupo->Value();
    if (grupo <= 0) {
        lbGrupo->setText(tr("<Todos>"));
        return;
    }
    // The lookup is narrowed by the family as well, so the same group code under another family is
    // not taken.
    lbGrupo->setText(BuscaValor(QStringLiteral("KAVRA_MAT.GRUPO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_GRUPO"),
                                QStringLiteral("CODIGO_FAMILIA = :CODIGO_FAMILIA"), grupo,
                                {{QStringLiteral("CODIGO_FAMILIA"), neditFamilia->Value()}})
                         .toString());
}

// Offers only families that still have an active group not linked to this supplier. With active
// groups 1 and 2, the family is listed while only 1 is linked and drops out once both are.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::sbPesquisaFamiliaClick()
{
    const QVariant valor = escolhe(
        this,
        QStringLiteral("SELECT F.CODIGO_FAMILIA \"Código\", F.NOME \"Familia\"\n"
                       "  FROM KAVRA_MAT.FAMILIA F\n"
                       " WHERE EXISTS (SELECT 1 FROM KAVRA_MAT.GRUPO G\n"
                       "                WHERE G.CODIGO_FAMILIA = F.CODIGO_FAMILIA AND G.ATIVO = 1\n"
                       "                  AND NOT EXISTS (SELECT 1 FROM KAVRA_MAT.GRUPO_FORNECEDOR GF\n"
                       "                                   WHERE GF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                       "                                     AND GF.CODIGO_FAMILIA = G.CODIGO_FAMILIA\n"
                       "                                     AND GF.CODIGO_GRUPO = G.CODIGO_GRUPO))\n"
                       " ORDER BY F.CODIGO_FAMILIA"),
        {{QStringLiteral("CODIGO_FORNECEDOR"), fornecedor()}});
    // A null result means nothing was picked, and the boxes keep what they had.
    if (valor.isNull())
        return;
    neditFamilia->setValue(valor.toDouble());
    // Both handlers are called by hand, first the state and then the name, so the outcome does not
    // hang on which signals setValue raises.
    FamiliaChange();
    FamiliaExit();
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::sbPesquisaGrupoClick()
{
    const double familia = neditFamilia->Value();
    if (familia <= 0) {
        ui::MessageService::messageBox(tr("O código da família não é válido."), ui::MessageKind::Information,
                                       ui::MessageButtons::Ok, ui::MessageService::messageCaption(), this);
        neditFamilia->setFocus();
        return;
    }
    // Moving the focus before the dialog opens makes the family box, if it had the focus, emit
    // editingFinished, so FamiliaExit runs first.
    neditGrupo->setFocus();
    const QVariant valor = escolhe(
        this,
        QStringLiteral("SELECT G.CODIGO_GRUPO \"Código\", G.NOME \"Grupo\"\n"
                       "  FROM KAVRA_MAT.GRUPO G\n"
                       " WHERE G.CODIGO_FAMILIA = :CODIGO_FAMILIA AND G.ATIVO = 1\n"
                       "   AND NOT EXISTS (SELECT 1 FROM KAVRA_MAT.GRUPO_FORNECEDOR GF\n"
                       "                    WHERE GF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
                       "                      AND GF.CODIGO_FAMILIA = G.CODIGO_FAMILIA\n"
                       "                      AND GF.CODIGO_GRUPO = G.CODIGO_GRUPO)\n"
                       " ORDER BY G.CODIGO_GRUPO, G.CODIGO_FAMILIA"),
        {{QStringLiteral("CODIGO_FAMILIA"), familia}, {QStringLiteral("CODIGO_FORNECEDOR"), fornecedor()}});
    if (valor.isNull())
        return;
    neditGrupo->setValue(valor.toDouble());
    GrupoExit();
}

// Runs the database function by opening a SELECT on it; the row returned is not read. A
// codigo_grupo or codigo_familia of 0 is passed on as it is, and the function does the expansion.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::Incluir(double codigo_familia, double codigo_fornecedor,
                                                     double codigo_grupo)
{
    db::TempQuery incluir(QStringLiteral(
        "SELECT pkg_grupo_fornecedor.incluir(:p_codigo_familia, :p_codigo_fornecedor, :p_codigo_grupo)"));
    incluir.paramByName(QStringLiteral("p_codigo_familia")).setAsFloat(codigo_familia);
    incluir.paramByName(QStringLiteral("p_codigo_fornecedor")).setAsFloat(codigo_fornecedor);
    incluir.paramByName(QStringLiteral("p_codigo_grupo")).setAsFloat(codigo_grupo);
    // A refusal leaves the open transaction (the supplier saved just before) usable.
    db::RecoverableWork work(incluir.database());
    // If open() throws, done() is not reached and the work object is destroyed unfinished.
    incluir.open();
    work.done();
}

// Chooses one call from the two values: 4 and 2 link that single pair, 4 and 0 ask first and then
// link the whole of family 4, 0 and 0 ask and then link everything. Other combinations, such as a
// negative code, add nothing. The list is reopened in each case, also after a No.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::SpeedButton2Click()
{
    TFilter5::SpeedButton2Click();
    const double f = neditFamilia->Value();
    const double g = neditGrupo->Value();
    const double s = fornecedor().toDouble();
    // The list is reopened however the adding ends.
    const auto reabre = [] {
        if (F_Entidade2_Fornecedor)
            F_Entidade2_Fornecedor->abreFornecimento();
    };
    try {
        if (f > 0 && g > 0) {
            Incluir(f, s, g);
        } else if (f > 0 && g == 0) {
            if (ui::MessageService::messageDlg(tr("Deseja incluir todos os registros da familia ") + QLatin1Char('"')
                                                   + lbFamilia->text() + QLatin1Char('"') + tr(" ?"),
                                               ui::MessageKind::Information, ui::MessageButtons::YesNo, this)
                == ui::Answer::Yes)
                Incluir(f, s, 0);
        } else if (f == 0 && g == 0) {
            if (ui::MessageService::messageDlg(tr("Deseja incluir todas as familias e grupos ?"),
                                               ui::MessageKind::Information, ui::MessageButtons::YesNo, this)
                == ui::Answer::Yes)
                Incluir(0, s, 0);
        }
    } catch (...) {
        // Reopens before passing the error on, so the list on the supplier screen is fresh when
        // the caller handles it.
        reabre();
        throw;
    }
    reabre();
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::retranslateUi()
{
    TFilter5::retranslateUi();
    setWindowTitle(tr("Família / Grupo"));
    // The number boxes and name labels are created before m_lblFamilia, so this one test covers
    // them too.
    if (!m_lblFamilia)
        return;
    m_lblFamilia->setText(tr("Família"));
    m_lblGrupo->setText(tr("Grupo"));
    // Only the placeholder texts are translated again; a name that came from the database stays.
    if (neditFamilia->Value() == 0)
        lbFamilia->setText(tr("<Todas>"));
    if (neditGrupo->Value() <= 0)
        lbGrupo->setText(tr("<Todos>"));
}
