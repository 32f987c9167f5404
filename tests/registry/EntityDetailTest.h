#pragma once

#include "ScreenTest.h"
#include "TestDatabase.h"
#include "registry/detail/Papeis.h"
#include "registry/detail/TF_Entidade2_Detalhe.h"

#include <QDialog>
#include <QVariant>

#include <functional>
#include <memory>

class QAbstractButton;
class QLineEdit;

// A role's screen as the detail's role contract sees it: shown modally, it
// runs what the test gave it (the role's own save, say) on the module's
// session, then closes by itself.
class TestRoleForm : public QDialog {
    Q_OBJECT
public:
    TestRoleForm(QWidget *owner, std::function<void()> action);

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<void()> m_action;
};

// The base of the entity detail's tests: every role has a test screen (so
// that its radio button can be chosen) whose action a test may set; the
// detail is opened as a caller opens it, but shown without blocking.
class EntityDetailTest : public ScreenTest {
    Q_OBJECT
protected:
    std::unique_ptr<TF_Entidade2_Detalhe> m_detail;
    // What each role's screen does when shown; empty does nothing.
    std::function<void(registry::Papel papel, bool somenteLeitura)> roleAction;
    // The roles whose screens were shown, in order.
    QList<registry::Papel> rolesShown;

    // Creates and prepares the detail (as F_Entidade2_Detalhe), sets situacao and shows it.
    TF_Entidade2_Detalhe &openDetail(qlonglong id, bool insere = false, const QString &situacao = QStringLiteral("A"));
    // Replaces what the editor holds by typing text, then leaves it as a user does (Tab).
    static void typeInto(QLineEdit *editor, const QString &text);
    static void click(QAbstractButton *button);
    // The role contract's first save: the relationship row, when missing, on the module's session.
    static void insereRelacionamento(qlonglong idEntidade, registry::Papel papel);
    // A new firm typed as a clerk does: CNPJ (closing the tax registry's
    // window it opens), name, postal code, address, number, district and
    // "ISENTO" as state registration.
    static void typeNewEntity(TF_Entidade2_Detalhe &d, const QString &cep = QStringLiteral("87020025"));
    // The texts of the messages shown so far, joined by " | ".
    static QString messageTexts();
    static bool shown(const QString &text);
    // A value read by the administrator's own session (what another user sees).
    QVariant adminValue(const QString &sql, const QVariantList &values = {});

protected slots:
    void init();
    void cleanup();
};
