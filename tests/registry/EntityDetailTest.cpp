/*
 * Builds the ground for tests that drive the entity detail as a user would. Before a case, init
 * replaces the roles' screens with a TestRoleForm that runs the test's roleAction; openDetail then
 * prepares and shows the detail, and the typing and clicking helpers work on it. Cases share
 * m_detail, rolesShown and roleAction, which init or cleanup resets. The remaining helpers read
 * the shown messages or go to the database.
 */
#include "EntityDetailTest.h"

#include "platform/db/TempQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QAbstractButton>
#include <QStringList>
#include <QLineEdit>
#include <QShowEvent>
#include <QTest>
#include <QTimer>

#include <algorithm>

TestRoleForm::TestRoleForm(QWidget *owner, std::function<void()> action) : QDialog(owner), m_action(std::move(action))
{
    setObjectName(QStringLiteral("TestRoleForm"));
}

void TestRoleForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The zero timer lets the show event finish and runs the action from the event loop, with the
    // form already on screen. Accepting afterwards ends the modal call, even when there is no
    // action.
    QTimer::singleShot(0, this, [this] {
        if (m_action)
            ui::guard(m_action);
        accept();
    });
}

void EntityDetailTest::init()
{
    ScreenTest::init();
    // The registry clerk may register every role.
    connectAs(QStringLiteral("CADASTRO"));
    rolesShown.clear();
    // Cleared so that an action set by one case does not run in the next.
    roleAction = nullptr;
    for (const registry::PapelInfo &info : registry::papeis()) {
        const registry::Papel papel = info.papel;
        // The inner lambda looks at roleAction when the form is shown, not now, so a test may set
        // it after init. The role is captured by value because the loop moves on.
        registry::setRoleForm(papel, [this, papel](QWidget *owner, bool somenteLeitura) -> QDialog * {
            rolesShown << papel;
            return new TestRoleForm(owner, [this, papel, somenteLeitura] {
                if (roleAction)
                    roleAction(papel, somenteLeitura);
            });
        });
    }
}

void EntityDetailTest::cleanup()
{
    // The detail is destroyed while the test role forms are still in place and before the base
    // cleans up.
    m_detail.reset();
    registry::restoreRoleForms();
    ScreenTest::cleanup();
}

TF_Entidade2_Detalhe &EntityDetailTest::openDetail(qlonglong id, bool insere, const QString &situacao)
{
    // The previous detail, if there is one, is freed only after the new one is built. The returned
    // reference is good until the next openDetail or cleanup.
    m_detail = std::make_unique<TF_Entidade2_Detalhe>();
    m_detail->PreparaDetalhe(id, insere);
    m_detail->situacao = situacao;
    if (!showActive(m_detail.get()))
        qWarning("the detail did not become active");
    return *m_detail;
}

void EntityDetailTest::typeInto(QLineEdit *editor, const QString &text)
{
    // A user types into a field of the window in front; after a modal window
    // closes, the window manager brings the screen back, which the offscreen
    // platform does not do.
    QWidget *window = editor->window();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        // If the window does not become active, this returns at once and nothing is typed.
        QTRY_VERIFY(window->isActiveWindow());
    }
    editor->setFocus();
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    // Leaving the field is part of the input: typeNewEntity relies on it to open the tax
    // registry's window after the CNPJ.
    QTest::keyClick(editor, Qt::Key_Tab);
}

void EntityDetailTest::typeNewEntity(TF_Entidade2_Detalhe &d, const QString &cep)
{
    // Must be in place before the CNPJ is typed, since leaving that field opens a modal window
    // that would otherwise block the typing.
    ui::ModalDriver registro([](QWidget *modal) { modal->close(); });
    typeInto(d.dbeCPF_CNPJ, QStringLiteral("11222333000181"));
    QVERIFY(registro.ran());
    typeInto(d.dbeRazaoSocial, QStringLiteral("cooperativa nova"));
    typeInto(d.dbeCEP, cep);
    typeInto(d.dbeEndereco, QStringLiteral("Avenida Brasil"));
    typeInto(d.DBENUMERO, QStringLiteral("10"));
    typeInto(d.dbeBairro, QStringLiteral("zona 01"));
    typeInto(d.dbeRG_IE, QStringLiteral("isento"));
}

QString EntityDetailTest::messageTexts()
{
    QStringList out;
    for (const ui::ShownMessage &m : ui::MessageService::shown())
        out << m.text;
    return out.join(QStringLiteral(" | "));
}

// The whole text must match; for a part of a message, search messageTexts instead.
bool EntityDetailTest::shown(const QString &text)
{
    const QList<ui::ShownMessage> messages = ui::MessageService::shown();
    return std::any_of(messages.cbegin(), messages.cend(), [&text](const ui::ShownMessage &m) { return m.text == text; });
}

// Clicks at most 8 pixels from the left, at mid height: a button 200 wide is hit at x = 8, one 10
// wide at x = 5.
void EntityDetailTest::click(QAbstractButton *button)
{
    // A radio button or check box takes clicks on its mark and caption only,
    // which may not reach the middle of a wide one.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(qMin(8, button->width() / 2), button->height() / 2));
}

void EntityDetailTest::insereRelacionamento(qlonglong idEntidade, registry::Papel papel)
{
    // The NOT EXISTS makes a second call for the same entity and role insert nothing, and a code
    // without a type also inserts nothing.
    db::TempQuery q(QStringLiteral(
        "INSERT INTO KAVRA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)\n"
        "SELECT nextval('kavra_ven.sq_relacionamento_entidade'), :id, T.ID_TIPO_ENTIDADE\n"
        "  FROM KAVRA_VEN.TIPO_ENTIDADE T\n"
        " WHERE T.CODIGO_TIPO_ENTIDADE = :codigo\n"
        "   AND NOT EXISTS (SELECT 1 FROM KAVRA_VEN.RELACIONAMENTO_ENTIDADE R\n"
        "                    WHERE R.ID_ENTIDADE = :id AND R.ID_TIPO_ENTIDADE = T.ID_TIPO_ENTIDADE)"));
    q.paramByName(QStringLiteral("id")).setAsInteger(idEntidade);
    q.paramByName(QStringLiteral("codigo")).setAsInteger(registry::papelInfo(papel).codigo);
    q.execSql();
}

QVariant EntityDetailTest::adminValue(const QString &sql, const QVariantList &values)
{
    return database().valueAdmin(sql, values);
}
