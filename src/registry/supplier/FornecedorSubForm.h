#pragma once

#include "framework/TF_DetailGrid2.h"

#include <QVariant>

#include <initializer_list>
#include <utility>

namespace core {
class Error;
}
namespace db {
class DataSource;
class Query;
class UpdateSql;
} // namespace db

class QLabel;
class QToolButton;

// What the supplier's record sub-forms share: their own query with cached
// updates, opened on the keys the supplier screen gives; their own save (post,
// apply in the open transaction under a savepoint, then the supplier screen's
// list reopened on the saved row); "&Novo", "&Grava", "&Sair" and the close
// question. A refused save leaves the form open with the record editable.
class FornecedorSubForm : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // Whether a save reached the database during this opening.
    bool gravou() const { return m_gravou; }

protected:
    explicit FornecedorSubForm(QWidget *owner);

    // The form's record: its state moves "&Grava", its changes rerun the look-ups.
    void ligaRegistro(db::Query *query);
    db::Query *registro() const { return m_registro; }
    bool editando() const;
    // Posts and applies; throws (silently after the form's own message) when refused.
    void Salva();

    // The supplier screen's list reopened on the saved row.
    virtual void aposGravar() = 0;
    // A new row for "&Novo".
    virtual void novaLinha();
    // The labels of the codes shown.
    virtual void atualizaRotulos() {}

    void B_NovoClick() override;
    void B_GravaClick() override;
    bool canClose() override;

    // Update errors: the form's text for its unique constraint, else the one given
    // (the database's own when empty), as a warning titled "Mensagem".
    void avisaErroGravacao(const core::Error &erro, const QString &constraint, const QString &texto,
                           const QString &outro = QString());
    // The parameterised pick list: the value of column resultado, null when cancelled.
    QVariant pesquisa(const QString &sql, int resultado, bool palavra,
                      std::initializer_list<std::pair<QString, QVariant>> valores = {});

    static QLabel *rotuloNome(QWidget *parent, const char *name);

private:
    void atualizaEstado();

    db::Query *m_registro = nullptr;
    bool m_gravou = false;
    bool m_fechando = false;
};
