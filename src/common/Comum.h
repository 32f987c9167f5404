#pragma once

// The common routines every screen calls. Each database routine runs its own
// short-lived query on Data_Base (the host's session) and commits nothing.

#include "platform/db/Params.h"

#include <QImage>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

class QWidget;
namespace db {
class Query;
}

// Extra values a caller binds by name in BuscaValor's condition.
using ValoresExtras = std::initializer_list<std::pair<QString, QVariant>>;

bool TemPermissao(const QString &direito, const QString &formulario);
QString RazaoSocialEmpresa(double empresa);
// The current company's logo; a null image when there is none or it cannot be read.
QImage LogotipoEmpresa();
QString UsuarioAtual();
// First column of the first row of table where keyColumn = key (and the
// condition), or null. Values of the condition are bound by name from extras.
QVariant BuscaValor(const QString &tabela, const QString &colunas, const QString &colunaChave,
                    const QString &condicao, const QVariant &chave, ValoresExtras extras = {});
// The selected columns of that row as parameters (name, type, value as text), or null.
std::unique_ptr<db::Params> BuscaRegistro(const QString &tabela, const QString &colunas, const QString &colunaChave,
                                          const QString &condicao, const QVariant &chave, ValoresExtras extras = {});
QVariant LeConfiguracao(const QString &coluna);
QVariant EmpresaAtual();
double ProximoSequencial(const QString &sequencia);
void HabilitaControles(QWidget *container, bool habilitado);
QDateTime DataHoraServidor();
bool PossuiRole(const QString &role);
bool RegistroAlterado(db::Query *dataset);
QString SubstituiTexto(const QString &texto, const QString &procura, const QString &substituto);
int ValidaInscricaoEstadual(const QString &numero, const QString &uf);
QString RamoAtividadeEmpresa(double empresa);
bool CategoriaPedidoAtiva(double sequencial);
QString PastaTemporaria();
double LayoutExportacaoAtivo(double id);
void CarregaImagemCampo(db::Query &dataset, const QString &campo, const QString &arquivo);
bool EmailValido(const QString &email);
QVariant Condicional(const QVariant &condicao, const QVariant &seVerdadeiro, const QVariant &seFalso);
void SalvaPreferencias(const QString &formulario, QWidget *grupo);
void CarregaPreferencias(const QString &formulario, QWidget *grupo);
