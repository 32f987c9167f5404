// The entity detail's record: a new entity, changes and the close question,
// the copies into the role records, and the transaction it works in.
#include "EntityDetailTest.h"

#include "TestRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"
#include "registry/detail/AbreDetalhe.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using registry::Papel;
using ui::MessageService;

// The tests work the entity detail as a user would, by typing into fields and clicking buttons,
// then compare the screen's state with what the database holds. Most stored values are read
// through adminValue, which sees only committed rows: a count of 0 there while dataBase() is in a
// transaction means saved but not yet committed. An expected answer to a question has to be queued
// before the click that raises it, because the question is asked and answered inside that click.
class EntityDetailSaveTest : public EntityDetailTest {
    Q_OBJECT

    // A cooperative member's screen that saves the role as the contract says.
    void cooperadoSaves()
    {
        // Stands in for the role's screen and runs when the detail opens one. It captures nothing
        // and reaches the detail through the global pointer, so it stays valid after
        // cooperadoSaves returns. Roles other than Cooperado are left without a record.
        roleAction = [](Papel papel, bool) {
            if (papel != Papel::Cooperado)
                return;
            // The id comes from the open record because the entity may not be committed yet, so
            // another connection could not look it up.
            const qlonglong id = F_Entidade2_Detalhe->qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
            db::TempQuery q(QStringLiteral(
                "INSERT INTO KAVRA_COOP.COOPERADO (ID_COOPERADO, ID_ENTIDADE) VALUES (nextval('kavra_coop.sq_cooperado'), :id)"));
            q.paramByName(QStringLiteral("id")).setAsInteger(id);
            q.execSql();
            // The role's own record is inserted first, then the relationship that ties the entity
            // to the role.
            insereRelacionamento(id, Papel::Cooperado);
        };
    }

private slots:
    // Follows a new entity from the empty record to the commit: type the data, choose a role, open
    // the role's screen, and close.
    void aNewEntityIsSavedWithItsRoleAndFoundFromAnotherSession()
    {
        // Has to be in place before bbEditTipoEntidade is clicked, since that click opens the
        // role's screen and runs the action.
        cooperadoSaves();
        TF_Entidade2_Detalhe &d = openDetail(0, true, QStringLiteral("N"));
        // The key is already assigned when the new record opens, before anything is typed, so it
        // can be kept here and used to look the row up after the save.
        const qlonglong id = d.qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
        QVERIFY(id > 0);
        QCOMPARE(d.qryEntidade->fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asInteger(), id);
        QCOMPARE(d.qryEntidade->fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString(), QStringLiteral("J"));
        QVERIFY(d.dbeEntidade->isEnabled());
        typeNewEntity(d);
        // The postal code's exit filled the city in, after the tax registry's window.
        QCOMPARE(d.qryEntidade->fieldByName(QStringLiteral("CIDADE")).asString() + QLatin1Char('/')
                     + d.qryEntidade->fieldByName(QStringLiteral("UF")).asString(),
                 QStringLiteral("MARINGA/PR"));
        // Choosing the role is what the edit button is checked against next: it must be enabled
        // once a role is selected.
        click(d.rbCooperado);
        QVERIFY(d.bbEditTipoEntidade->isEnabled());
        // This one click saves the entity, opens the role's screen, ticks the role's indicator and
        // commits, which the checks below take one by one.
        click(d.bbEditTipoEntidade);
        QCOMPARE(rolesShown, QList<Papel>{Papel::Cooperado});
        // Saved, the role added, the indicator ticked, and all of it committed.
        QVERIFY(d.cbCooperado->isChecked());
        QVERIFY(!dataBase().inTransaction());
        // In SQL, joining text with || gives null as soon as one part is null, so this single
        // comparison also proves that none of the five columns was left empty.
        QCOMPARE(adminValue(QStringLiteral("select nome || '|' || cep || '|' || usuario || '|' || ativa || '|' || aprovacao"
                                           " from kavra_ven.entidade where id_entidade = ?"), {id})
                     .toString(),
                 QStringLiteral("COOPERATIVA NOVA|87020-025|CADASTRO|1|S"));
        QCOMPARE(adminValue(QStringLiteral("select count(*) from kavra_coop.cooperado where id_entidade = ?"), {id}).toInt(), 1);
        QVERIFY(!d.dbeEntidade->isEnabled());
        // Nothing left to save: it closes without a question.
        click(d.B_Sair);
        QVERIFY(!d.isVisible());
    }

    // Answering Yes does save the entity, but the close is still refused because no role has been
    // related to it. The window stays open and the row stays uncommitted.
    void aNewEntityWithoutARoleCannotBeClosedOnceSaved()
    {
        TF_Entidade2_Detalhe &d = openDetail(0, true, QStringLiteral("N"));
        const qlonglong id = d.qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
        typeNewEntity(d);
        MessageService::queueAnswer(ui::Answer::Yes); // "Deseja gravar os dados?"
        click(d.B_Sair);
        QVERIFY(d.isVisible());
        QVERIFY2(shown(QStringLiteral("É necessario relacionar o novo registro a um Tipo de Entidade!")), qPrintable(messageTexts()));
        // Saved in the detail's transaction, not yet seen by others.
        QCOMPARE(adminValue(QStringLiteral("select count(*) from kavra_ven.entidade where id_entidade = ?"), {id}).toInt(), 0);
        // The count of 0 above would also fit a save that never happened; the open transaction
        // shows that the work is pending and not yet ended.
        QVERIFY(dataBase().inTransaction());
    }

    // Answering No must discard the typed record and end the transaction as well, so that neither
    // a row nor an open transaction is left when the window closes.
    void aNewEntityNeverSavedClosesOnNoAndLeavesNothing()
    {
        TF_Entidade2_Detalhe &d = openDetail(0, true, QStringLiteral("N"));
        const qlonglong id = d.qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
        typeNewEntity(d);
        MessageService::queueAnswer(ui::Answer::No);
        click(d.B_Sair);
        QVERIFY(!d.isVisible());
        QVERIFY(!dataBase().inTransaction());
        QCOMPARE(adminValue(QStringLiteral("select count(*) from kavra_ven.entidade where id_entidade = ?"), {id}).toInt(), 0);
    }

    // "no" and "cancel" expect the same stored name and differ only in whether the window closes,
    // so both columns are needed to tell them apart.
    void closingAChangedEntityAsks_data()
    {
        // The answer travels as an int and is cast back to ui::Answer when it is queued.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("stored");
        QTest::newRow("yes") << int(ui::Answer::Yes) << true << QStringLiteral("SEMENTES PRIMAVERA NOVA");
        QTest::newRow("no") << int(ui::Answer::No) << true << QStringLiteral("SEMENTES PRIMAVERA S.A.");
        QTest::newRow("cancel") << int(ui::Answer::Cancel) << false << QStringLiteral("SEMENTES PRIMAVERA S.A.");
    }
    void closingAChangedEntityAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, closes);
        QFETCH(QString, stored);
        TF_Entidade2_Detalhe &d = openDetail(1002);
        // Typed in lower case on purpose: the field turns it into capitals, which is why the
        // expected name is SEMENTES PRIMAVERA NOVA.
        typeInto(d.dbeRazaoSocial, QStringLiteral("sementes primavera nova"));
        QVERIFY(d.B_Grava->isEnabled());
        MessageService::queueAnswer(ui::Answer(answer));
        click(d.B_Sair);
        QVERIFY2(shown(QStringLiteral("Deseja gravar os dados?")), qPrintable(messageTexts()));
        QCOMPARE(d.isVisible(), !closes);
        QCOMPARE(adminValue(QStringLiteral("select nome from kavra_ven.entidade where id_entidade = 1002")).toString(), stored);
        // The supplier's record follows the entity's name in the same commit.
        QCOMPARE(adminValue(QStringLiteral("select razao_social from kavra_mat.fornecedor where id_entidade = 1002")).toString(),
                 stored);
        // Cancel must return the user to the same unfinished edit, with the typed name still in
        // the field and the record still in Edit.
        if (!closes) {
            QCOMPARE(d.dbeRazaoSocial->text(), QStringLiteral("SEMENTES PRIMAVERA NOVA"));
            QCOMPARE(d.qryEntidade->state(), db::DataSetState::Edit);
        }
    }

    // Saving an existing entity that already has its role needs no question: the button saves,
    // commits and closes with Accepted.
    void gravaSavesAndCloses()
    {
        TF_Entidade2_Detalhe &d = openDetail(1002);
        typeInto(d.dbeNomeFantasia, QStringLiteral("primavera"));
        click(d.B_Grava);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!dataBase().inTransaction());
        // Reads the trading name from the entity and from the supplier in one row. The join gives
        // no row if the supplier's record is missing, so the comparison fails in that case too.
        QCOMPARE(adminValue(QStringLiteral("select fantasia || '/' || nome_fantasia from kavra_ven.entidade e"
                                           " join kavra_mat.fornecedor f using (id_entidade) where id_entidade = 1002"))
                     .toString(),
                 QStringLiteral("PRIMAVERA/PRIMAVERA"));
    }

    // Every role record that carries the entity's data follows a change.
    void aChangeIsCopiedIntoEveryRoleRecord_data()
    {
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");
        // The test types only a name and a postal code. The 5 is the city code expected beside
        // 85801-000 in the customer's record, so the copy has to carry more than the typed fields.
        QTest::newRow("customer and supplier")
            << qlonglong(1001)
            << QStringLiteral("select c.razao_social || '|' || c.cep || '|' || c.codigo_cidade || '|' ||"
                              " f.razao_social || '|' || f.cep from kavra_fin.cliente c join kavra_mat.fornecedor f"
                              " using (id_entidade) where id_entidade = 1001")
            << QStringLiteral("NOVO NOME|85801-000|5|NOVO NOME|85801-000");
        // The telephone is not typed by the test; it is compared to show that the copy leaves the
        // expected number in the carrier's record.
        QTest::newRow("carrier") << qlonglong(1004)
                                 << QStringLiteral("select razao_social || '|' || cep || '|' || telefone"
                                                   " from kavra_ven.transportadora where id_entidade = 1004")
                                 << QStringLiteral("NOVO NOME|85801-000|6733213100");
        QTest::newRow("sales agent") << qlonglong(1008)
                                     << QStringLiteral("select razao_social || '|' || cep || '|' || cgc_cpf"
                                                       " from kavra_fin.representante where id_entidade = 1008")
                                     << QStringLiteral("NOVO NOME|85801-000|41837529000141");
        // Both of Maria's employee records; her missing birth date stays missing.
        QTest::newRow("employee") << qlonglong(1006)
                                  << QStringLiteral("select string_agg(nome || ':' || coalesce(data_nascimento::text, 'null'),"
                                                    " ',' order by codigo_funcionario) from kavra_rh.funcionario"
                                                    " where id_entidade = 1006")
                                  << QStringLiteral("NOVO NOME:null,NOVO NOME:null");
    }
    void aChangeIsCopiedIntoEveryRoleRecord()
    {
        QFETCH(qlonglong, id);
        QFETCH(QString, query);
        QFETCH(QString, expected);
        // Done before the detail opens, so that the record is loaded with the missing date. It
        // runs for each data row but matters only to the employee case, entity 1006.
        database().execAdmin(QStringLiteral("update kavra_ven.entidade set data_nascimento = null where id_entidade = 1006"));
        TF_Entidade2_Detalhe &d = openDetail(id);
        typeInto(d.dbeRazaoSocial, QStringLiteral("novo nome"));
        // Eight plain digits are typed and the stored form has the hyphen: 85801000 becomes
        // 85801-000.
        typeInto(d.dbeCEP, QStringLiteral("85801000"));
        click(d.B_Grava);
        QVERIFY2(!d.isVisible(), qPrintable(messageTexts()));
        QCOMPARE(adminValue(query).toString(), expected);
    }

    // Makes the supplier's update fail in the database and checks that the entity's own change is
    // not kept without it. The user must then be able to save again from the same window.
    void aRefusedRoleCopyIsReportedAndNothingIsSaved()
    {
        // The trigger raises an error on any update of a supplier row, so the entity's save fails
        // at the copy into the role record.
        database().execAdmin(QStringLiteral(
            "create function kavra_mat.recusa_fornecedor() returns trigger language plpgsql as"
            " $$ begin raise exception 'Fornecedor bloqueado para alteração'; end $$;"
            "create trigger recusa before update on kavra_mat.fornecedor"
            " for each row execute function kavra_mat.recusa_fornecedor()"));
        TF_Entidade2_Detalhe &d = openDetail(1002);
        typeInto(d.dbeRazaoSocial, QStringLiteral("sementes primavera nova"));
        click(d.B_Grava);
        QVERIFY(d.isVisible());
        const ui::ShownMessage m = MessageService::last();
        QCOMPARE(m.kind, ui::MessageKind::Error);
        // The message opens with the screen's own sentence, ended by a carriage return, and the
        // database's text follows it.
        QVERIFY2(m.text.startsWith(QStringLiteral("Erro durante a gravação dos dados.\r")), qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("Fornecedor bloqueado para alteração")), qPrintable(m.text));
        // The user's typing is kept, in edit, and the transaction can go on.
        QCOMPARE(d.qryEntidade->state(), db::DataSetState::Edit);
        QCOMPARE(d.dbeRazaoSocial->text(), QStringLiteral("SEMENTES PRIMAVERA NOVA"));
        // PostgreSQL refuses further statements in a transaction after an error until it is rolled
        // back, wholly or to a savepoint. This check shows that the failed save has already
        // recovered from that.
        QVERIFY(!dataBase().transactionAborted());
        QCOMPARE(adminValue(QStringLiteral("select nome from kavra_ven.entidade where id_entidade = 1002")).toString(),
                 QStringLiteral("SEMENTES PRIMAVERA S.A."));
        // Once the refusal is gone the same save goes through whole.
        database().execAdmin(QStringLiteral("drop trigger recusa on kavra_mat.fornecedor"));
        // Nothing is typed again: the second save must work from the text kept after the first one
        // failed.
        click(d.B_Grava);
        QVERIFY2(!d.isVisible(), qPrintable(messageTexts()));
        QCOMPARE(adminValue(QStringLiteral("select e.nome || '|' || f.razao_social from kavra_ven.entidade e"
                                           " join kavra_mat.fornecedor f using (id_entidade) where id_entidade = 1002"))
                     .toString(),
                 QStringLiteral("SEMENTES PRIMAVERA NOVA|SEMENTES PRIMAVERA NOVA"));
    }

    // An emptied document reaches the user as a named field in a Warning, unlike the Error shown
    // for a refused role copy, and the record stays in Edit to be corrected.
    void anEmptyDocumentIsReportedByItsConstraint()
    {
        TF_Entidade2_Detalhe &d = openDetail(1002);
        typeInto(d.dbeCPF_CNPJ, QString());
        click(d.B_Grava);
        QVERIFY(d.isVisible());
        const ui::ShownMessage m = MessageService::last();
        QCOMPARE(m.text, QStringLiteral("O campo CPF/CNPJ não pode ser nulo."));
        QCOMPARE(m.kind, ui::MessageKind::Warning);
        QCOMPARE(d.qryEntidade->state(), db::DataSetState::Edit);
    }

    void anUnknownPostalCodeStopsTheSave()
    {
        TF_Entidade2_Detalhe &d = openDetail(1002);
        // The number is complete, with eight digits, so it is refused because it is not found and
        // not because of its form.
        typeInto(d.dbeCEP, QStringLiteral("99999999"));
        click(d.B_Grava);
        QVERIFY(d.isVisible());
        QCOMPARE(MessageService::last().text, QStringLiteral("CEP não encontrado!"));
        QCOMPARE(d.qryEntidade->state(), db::DataSetState::Edit);
    }

    // A user without the right to change opens the entity to look only.
    void aViewOnlyOpeningChangesNothing()
    {
        // Built by hand because the read-only mark is set before PreparaDetalhe loads the entity
        // and before the window is shown.
        m_detail = std::make_unique<TF_Entidade2_Detalhe>();
        m_detail->setSomenteLeitura(true);
        m_detail->PreparaDetalhe(1002, false);
        m_detail->situacao = QStringLiteral("A");
        QVERIFY(showActive(m_detail.get()));
        TF_Entidade2_Detalhe &d = *m_detail;
        // The typing has to have no effect: the record stays in Browse and the field keeps the
        // stored name.
        typeInto(d.dbeRazaoSocial, QStringLiteral("outro nome"));
        QCOMPARE(d.qryEntidade->state(), db::DataSetState::Browse);
        QCOMPARE(d.dbeRazaoSocial->text(), QStringLiteral("SEMENTES PRIMAVERA S.A."));
        // The buttons and the radio button have different classes, and a braced list needs a
        // single element type, hence the casts to QWidget.
        for (QWidget *w : {static_cast<QWidget *>(d.B_Novo), static_cast<QWidget *>(d.B_Grava),
                           static_cast<QWidget *>(d.B_Bloquear), static_cast<QWidget *>(d.rbFornecedor),
                           static_cast<QWidget *>(d.bbDelTipoEntidade)})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(d.B_Sair->isEnabled());
        QVERIFY(d.B_Historico->isEnabled());
        click(d.B_Sair);
        QVERIFY(!d.isVisible());
        // No message at all may have appeared, not even the question about saving, since nothing
        // could be changed.
        QVERIFY(MessageService::shown().isEmpty());
        QVERIFY(!dataBase().inTransaction());
    }

    // "&Novo" keeps the entity on hand and starts the next one.
    void novoCommitsAndStartsANewEntity()
    {
        TF_Entidade2_Detalhe &d = openDetail(1002);
        typeInto(d.dbeNomeFantasia, QStringLiteral("primavera"));
        // No answer is queued: the pending change is committed by this click without a question.
        click(d.B_Novo);
        QCOMPARE(adminValue(QStringLiteral("select fantasia from kavra_ven.entidade where id_entidade = 1002")).toString(),
                 QStringLiteral("PRIMAVERA"));
        QCOMPARE(d.situacao, QStringLiteral("N"));
        QCOMPARE(d.qryEntidade->state(), db::DataSetState::Insert);
        QVERIFY(d.qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger() > 1022);
        QVERIFY(d.dbrgFormaJuridica->isEnabled());
        QVERIFY(d.dbeEntidade->isEnabled());
        QVERIFY(d.dbeCPF_CNPJ->hasFocus());
        // Entity 1002 is a supplier, so its tick must be cleared and not carried over to the new
        // record.
        QVERIFY(!d.cbFornecedor->isChecked());
    }

    void theBillingEmailIsRequiredOfARecentCustomer()
    {
        // Takes away the customer's 'FA' email rows before the detail opens, so the requirement is
        // not met.
        database().execAdmin(QStringLiteral("delete from kavra_ven.entidade_email where id_entidade = 1011 and tipo_mail = 'FA'"));
        // A customer registered after the rule's start.
        TF_Entidade2_Detalhe &d = openDetail(1011);
        // Nothing has been changed, yet the close is refused: the check belongs to closing and not
        // only to saving.
        click(d.B_Sair);
        QVERIFY(d.isVisible());
        QCOMPARE(MessageService::last().text,
                 QStringLiteral("É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta Entidade!"));
    }

    void pegaDadosEntidadeGivesEmptyTextsAndTheDateZero()
    {
        database().execAdmin(QStringLiteral(
            "update kavra_ven.entidade set fantasia = null, endereco = null, data_nascimento = null where id_entidade = 1003"));
        TF_Entidade2_Detalhe &d = openDetail(1003);
        TEntidade e;
        // Filled beforehand so that the test can tell a null field that overwrites the text with
        // an empty one from a null field that is merely skipped.
        e.Fantasia = QStringLiteral("x");
        d.PegaDadosEntidade(e);
        QCOMPARE(e.ID, qlonglong(1003));
        QCOMPARE(e.Nome, QStringLiteral("ADUBOS CAMPO FORTE LTDA"));
        QVERIFY(e.Fantasia.isEmpty());
        QVERIFY(e.Endereco.isEmpty());
        QCOMPARE(e.DataNascimento, TEntidade::dataZero());
        // Pins the actual day. The comparison above would still pass if dataZero itself were
        // changed.
        QCOMPARE(e.DataNascimento.date(), QDate(1899, 12, 30));
    }

    void theAgentPermissionIsTheUsersEmployeeRecords_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("without the right") << QStringLiteral("APROVADOR") << false;
        QTest::newRow("with it") << QStringLiteral("CADASTRO") << true;
    }
    void theAgentPermissionIsTheUsersEmployeeRecords()
    {
        QFETCH(QString, user);
        QFETCH(bool, allowed);
        // The connection comes before the detail is opened, because the permission asked about is
        // that of the connected user.
        connectAs(user);
        TF_Entidade2_Detalhe &d = openDetail(1001);
        QCOMPARE(d.Verifica_Permissao_Manutencao_Agente(), allowed);
        // Only the refusal shows a message, so the texts are checked for that row alone.
        if (!allowed) {
            QCOMPARE(MessageService::last().caption, QStringLiteral("Atenção"));
            QVERIFY(MessageService::last().text.startsWith(QStringLiteral("Usuário sem Permissão para efetuar manutenção")));
        }
        click(d.B_Sair);
    }

    // The approval screen's path: the role's screen alone, and no
    // transaction left behind for the session's later work.
    void theRoleScreenAloneLeavesNoTransactionOpen()
    {
        connectAs(QStringLiteral("APROVADOR"));
        // These checks run while the role's screen is open, the only time the detail behind it can
        // be seen: the global pointer is set, entity 1002 is loaded and a transaction is running.
        // A failing QVERIFY here leaves the lambda, not the test method.
        roleAction = [](Papel, bool somenteLeitura) {
            QVERIFY(somenteLeitura);
            QVERIFY(F_Entidade2_Detalhe);
            QCOMPARE(F_Entidade2_Detalhe->qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger(), 1002);
            QVERIFY(F_Entidade2_Detalhe->qryEntidade->database().inTransaction());
        };
        QVERIFY(registry::abrePapelSemDetalhe(nullptr, 1002, Papel::Fornecedor, true));
        QCOMPARE(rolesShown, QList<Papel>{Papel::Fornecedor});
        QVERIFY(!dataBase().inTransaction());
        // The detail that served the role's screen must be gone and its global pointer cleared
        // when the call returns.
        QVERIFY(!F_Entidade2_Detalhe);
        // A later approval in this session is seen at once by others.
        db::TempQuery aprova(QStringLiteral("select kavra_mat.aprova_ordem_compra(2025, 2, 'APROVADOR', 1, 1)"));
        // The approval is made by a function called from a select, so the query is opened rather
        // than executed. With no transaction left open it commits by itself and adminValue counts
        // 1; inside a leftover transaction the count would be 0.
        aprova.open();
        QCOMPARE(adminValue(QStringLiteral("select count(*) from kavra_mat.aprovacao_ordem_compra"
                                           " where ano_ordem_compra = 2025 and numero_ordem_compra = 2 and usuario = 'APROVADOR'"))
                     .toInt(),
                 1);
    }

    // When the caller already has a transaction, the role's screen must work inside it and leave
    // its ending to the caller.
    void theRoleScreenAloneNeverCommitsTheHostsTransaction()
    {
        dataBase().startTransaction();
        // An uncommitted mark. If the role's screen committed, the text would show up through
        // adminValue; null there, with the transaction still open, proves that it did not.
        db::TempQuery marca(QStringLiteral("update kavra_ven.entidade set observacao = 'DO HOST' where id_entidade = 1002"));
        marca.execSql();
        QVERIFY(registry::abrePapelSemDetalhe(nullptr, 1002, Papel::Fornecedor, true));
        QVERIFY(dataBase().inTransaction());
        QVERIFY(adminValue(QStringLiteral("select observacao from kavra_ven.entidade where id_entidade = 1002")).isNull());
        // Discards the mark and ends the transaction that this test itself began.
        dataBase().rollback();
    }
};

// Constructed during static initialisation, so the class is registered without other code having
// to name it.
static RegisterTest<EntityDetailSaveTest> registerEntityDetailSave;

#include "tst_entity_detail.moc"
