// The entity detail's role panel and its activation: removing a role, when
// "&Excluir" and the role buttons are offered, opening a role's screen,
// activating and inactivating behind a password, a commit refused on closing,
// and the registry's list opening the real detail.
#include "EntityDetailTest.h"

#include "TestRegistry.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"
#include "registry/TF_Entidade2.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using registry::Papel;
using ui::MessageService;

namespace {

// The question asked on closing with unsaved changes. Several tests check that it was shown, or
// that it was not, so its text is kept in one place.
const QString perguntaGravar = QStringLiteral("Deseja gravar os dados?");

} // namespace

// Tests what the role panel and the activation button do to the record, its roles and the open
// transaction. Most tests prepare data with execAdmin(), open the detail, queue the answers, press
// the real buttons and finally close with B_Sair, which is when the work is committed. Running the
// same SQL through sessionText() and adminText() shows the difference between written and
// committed. Modal windows are operated by a ModalDriver created before the click that opens them.
class EntityDetailRolesTest : public EntityDetailTest {
    Q_OBJECT

    // The first column of the first row, as the module's own session sees it.
    static QString sessionText(const QString &sql)
    {
        db::TempQuery q(sql);
        q.open();
        // A query without rows gives an empty string, since there would be no field to read. Most
        // callers select a count cast to text, where "0" and "no row" remain distinct.
        return q.isEmpty() ? QString() : q.field(0).asString();
    }
    // The counterpart of sessionText() on the admin connection. It sees committed data, so the two
    // differ exactly while the detail holds uncommitted work.
    QString adminText(const QString &sql) { return adminValue(sql).toString(); }

    static QString relacionamento(qlonglong id, Papel papel)
    {
        // Counts the entity's relationship rows for one role, as text so that it can be compared
        // directly. The role is found through its code in tipo_entidade, not through the numeric
        // id of the type.
        return QStringLiteral("select count(*)::text from kavra_ven.relacionamento_entidade r"
                              " join kavra_ven.tipo_entidade t on t.id_tipo_entidade = r.id_tipo_entidade"
                              " where r.id_entidade = %1 and t.codigo_tipo_entidade = %2")
            .arg(id)
            .arg(registry::papelInfo(papel).codigo);
    }

    static QStringList enabledRadios(TF_Entidade2_Detalhe &d)
    {
        // The names come out in the order of registry::papeis(). Expected lists have to follow
        // that order, which rolesThatCanBeChosen_data() ensures by starting from the same source.
        QStringList out;
        for (const registry::PapelInfo &info : registry::papeis())
            if (d.papelRadio(info.papel)->isEnabled())
                out << QLatin1String(info.radio);
        return out;
    }

    // The named controls a user can still press or type into.
    static QStringList unlocked(QWidget *form)
    {
        QStringList out;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            // Unnamed widgets are skipped, which drops the inner parts of composite controls.
            // isVisibleTo(form) is false for anything inside a hidden container, so controls on a
            // tab page that is not in front are not reported either.
            if (w->objectName().isEmpty() || !w->isVisibleTo(form))
                continue;
            if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                // A line edit counts as locked when it is disabled or read-only. Buttons have no
                // read-only state, so for them being enabled decides. Grids are neither, which is
                // why activation() checks them separately.
                if (edit->isEnabled() && !edit->isReadOnly())
                    out << w->objectName();
            } else if (qobject_cast<QAbstractButton *>(w) && w->isEnabled()) {
                out << w->objectName();
            }
        }
        // Sorted so that the result does not depend on the order of the widgets in the form. An
        // expected list must therefore be in alphabetical order too.
        std::sort(out.begin(), out.end());
        return out;
    }

    // Drives the confirmation login: the user and password typed, "OK"; a
    // refused password is followed by "Cancela".
    static void confirmaLogin(QWidget *login, const QString &user, const QString &password, bool accepted)
    {
        auto *usuario = login->findChild<QLineEdit *>(QStringLiteral("Usuario"));
        auto *senha = login->findChild<QLineEdit *>(QStringLiteral("Senha"));
        usuario->setFocus();
        // The login opens with a user already filled in, so the field is emptied before another
        // name is typed.
        usuario->selectAll();
        QTest::keyClick(usuario, Qt::Key_Delete);
        // Typed in lower case although the callers pass ADMIN, so the login must accept the name
        // however it is typed.
        QTest::keyClicks(usuario, user.toLower());
        senha->setFocus();
        QTest::keyClicks(senha, password);
        QTest::mouseClick(login->findChild<QToolButton *>(QStringLiteral("B_OK")), Qt::LeftButton);
        if (!accepted) {
            // A wrong password leaves the login open. It has to be cancelled here, or the modal
            // window would stay up and the click that opened it would not return.
            QVERIFY(login->isVisible());
            QTest::mouseClick(login->findChild<QToolButton *>(QStringLiteral("B_Cancela")), Qt::LeftButton);
        }
    }

    // Presses "&Ativar"/"&Inativar" and confirms as the user with the password.
    void bloqueia(TF_Entidade2_Detalhe &d, const QString &user, const QString &password, bool accepted = true)
    {
        // The driver must exist before the button is pressed, as the login is answered while the
        // click is being handled. Capturing by reference is fine because the arguments outlive
        // that click.
        ui::ModalDriver driver([&](QWidget *login) { confirmaLogin(login, user, password, accepted); });
        click(d.B_Bloquear);
        QVERIFY(driver.ran());
    }

    static const char *stamp()
    {
        // Packs active flag, user and time into one string, so a single comparison covers all
        // three columns. In PostgreSQL concat() treats null as empty, so an entity without a stamp
        // still gives a usable text such as "1||". The %1 is left for the caller to fill with the
        // id.
        return "select concat(ativa, '|', usuario_bloqueio_desbloqueio, '|',"
               " to_char(data_bloqueio_desbloqueio, 'DD/MM/YYYY HH24:MI:SS'))"
               " from kavra_ven.entidade where id_entidade = %1";
    }

private slots:
    // Removing a role asks first; the role's record(s) and its relationship
    // row go in the detail's transaction, which closing commits.
    void removingARole_data()
    {
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<int>("papel");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("tickedAfter");
        // Builds the query for the roles whose record is found by the entity's id in a single
        // table. The employee row below needs a query of its own because it has to show which
        // companies' records remain.
        const auto count = [](const char *table, qlonglong id) {
            return QStringLiteral("select count(*)::text from %1 where id_entidade = %2").arg(QLatin1String(table)).arg(id);
        };
        // The special regime is switched on beforehand so that the test can see the removal of the
        // rancher role switch it off again.
        QTest::newRow("rancher") << qlonglong(1005) << int(Papel::Pecuarista)
                                 << QStringLiteral("update kavra_ven.entidade set regime_especial = 1 where id_entidade = 1005")
                                 << QStringLiteral("Deseja excluir os dados de pecuarista?")
                                 << count("kavra_pec.pecuarista", 1005) << "1" << "0" << false;
        QTest::newRow("carrier") << qlonglong(1004) << int(Papel::Transportadora) << QString()
                                 << QStringLiteral("Deseja excluir os dados de transportadora?")
                                 << count("kavra_ven.transportadora", 1004) << "1" << "0" << false;
        // The pending pre-registrations that name the agent would refuse it.
        QTest::newRow("sales agent") << qlonglong(1008) << int(Papel::Representante)
                                     << QStringLiteral("update kavra_ven.entidade_pre_cadastro set codigo_representante = null")
                                     << QStringLiteral("Deseja excluir os dados de representante?")
                                     << count("kavra_fin.representante", 1008) << "1" << "0" << false;
        QTest::newRow("cooperative member") << qlonglong(1009) << int(Papel::Cooperado) << QString()
                                            << QStringLiteral("Deseja excluir os dados do Cooperado?")
                                            << count("kavra_coop.cooperado", 1009) << "1" << "0" << false;
        QTest::newRow("livestock adviser") << qlonglong(1007) << int(Papel::AssessorPecuario) << QString()
                                           << QStringLiteral("Deseja excluir os dados de assessor pecuário?")
                                           << count("kavra_pec.assessor_pecuario", 1007) << "1" << "0" << false;
        QTest::newRow("customer") << qlonglong(1001) << int(Papel::Cliente) << QString()
                                  << QStringLiteral("Deseja excluir os dados de cliente?")
                                  << count("kavra_fin.cliente", 1001) << "1" << "0" << false;
        QTest::newRow("third party") << qlonglong(1010) << int(Papel::Terceiro) << QString()
                                     << QStringLiteral("Deseja excluir os dados de Terceiro?")
                                     << count("kavra_rh.funcionario", 1010) << "1" << "0" << false;
        // Maria's records in every company go but the one she was dismissed
        // from, which keeps her an employee (its indicator stays ticked).
        QTest::newRow("employee")
            << qlonglong(1006) << int(Papel::Funcionario)
            << QStringLiteral("insert into kavra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, tipo, nome,"
                              " data_nascimento, situacao) values (1031, 1006, 3, 'PR', 'MARIA APARECIDA SOUZA',"
                              " date '1985-02-27', 'A')")
            << QStringLiteral("Deseja excluir os dados de funcionario?")
            << QStringLiteral("select string_agg(codigo_empresa || ':' || codigo_funcionario, ',' order by codigo_funcionario)"
                              " from kavra_rh.funcionario where id_entidade = 1006")
            << "1:1006,2:1030,3:1031" << "2:1030" << true;
    }
    void removingARole()
    {
        QFETCH(qlonglong, id);
        QFETCH(int, papel);
        QFETCH(QString, setup);
        QFETCH(QString, question);
        QFETCH(QString, records);
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(bool, tickedAfter);
        const Papel p = Papel(papel);
        const bool pecuarista = p == Papel::Pecuarista;
        const QString regime = QStringLiteral("select regime_especial::text from kavra_ven.entidade where id_entidade = %1").arg(id);
        if (!setup.isEmpty())
            database().execAdmin(setup);
        TF_Entidade2_Detalhe &d = openDetail(id);
        QRadioButton *radio = d.papelRadio(p);
        QCheckBox *indicador = d.papelIndicador(p);
        QVERIFY(indicador->isChecked());
        // Having the role is not enough for "&Excluir". The button is off when the form opens and
        // comes on once the role's radio button has been chosen.
        QVERIFY(!d.bbDelTipoEntidade->isEnabled());
        QCOMPARE(d.pnlRegimeEspecial->isVisible(), pecuarista);
        click(radio);
        QVERIFY(radio->isChecked());
        QVERIFY(d.bbDelTipoEntidade->isEnabled());

        // "No" deletes nothing.
        MessageService::queueAnswer(ui::Answer::No);
        click(d.bbDelTipoEntidade);
        // A copy is taken because the second question replaces it as the last message.
        const ui::ShownMessage asked = MessageService::last();
        QCOMPARE(asked.text, question);
        QCOMPARE(asked.caption, QStringLiteral("Mensagem"));
        QCOMPARE(asked.buttons, ui::MessageButtons::YesNo);
        QCOMPARE(sessionText(records), before);
        QCOMPARE(sessionText(relacionamento(id, p)), QStringLiteral("1"));
        QVERIFY(indicador->isChecked());

        // "Yes" deletes in this session only, until the detail closes.
        MessageService::queueAnswer(ui::Answer::Yes);
        click(d.bbDelTipoEntidade);
        QCOMPARE(MessageService::last().text, question);
        QCOMPARE(sessionText(records), after);
        QCOMPARE(sessionText(relacionamento(id, p)), QStringLiteral("0"));
        // The admin connection still sees the old records and relationship, which proves that the
        // removal is uncommitted at this point.
        QCOMPARE(adminText(records), before);
        QCOMPARE(adminText(relacionamento(id, p)), QStringLiteral("1"));
        // The tick follows the remaining records and not the relationship row: the employee keeps
        // it through the dismissed record, while the other roles lose it.
        QCOMPARE(indicador->isChecked(), tickedAfter);
        QVERIFY(!d.bbDelTipoEntidade->isEnabled());
        // For a rancher the removal also resets a column of the entity itself. It follows the same
        // rule as the records: 0 in this session, still 1 for others until the form is closed.
        if (pecuarista) {
            QCOMPARE(sessionText(regime), QStringLiteral("0"));
            QCOMPARE(adminText(regime), QStringLiteral("1"));
            QVERIFY(!d.pnlRegimeEspecial->isVisible());
        }

        // Nothing left to save: closing asks nothing and commits the removal.
        click(d.B_Sair);
        QVERIFY2(!d.isVisible(), qPrintable(messageTexts()));
        // The removal was written directly and left the entity's record unchanged, so the save
        // question must not appear.
        QVERIFY(!shown(perguntaGravar));
        QCOMPARE(adminText(records), after);
        QCOMPARE(adminText(relacionamento(id, p)), QStringLiteral("0"));
        if (pecuarista)
            QCOMPARE(adminText(regime), QStringLiteral("0"));
    }

    // A removal the database refuses goes to the error form and undoes
    // itself alone: the role stays and the detail's work goes on.
    void aRefusedRemovalKeepsTheRole()
    {
        // Agent 1008 is still named by pre-registrations here. The "sales agent" row of
        // removingARole_data() clears those references first, and that is the whole difference
        // between the two outcomes.
        TF_Entidade2_Detalhe &d = openDetail(1008);
        click(d.rbRepresentante);
        MessageService::queueAnswer(ui::Answer::Yes);
        click(d.bbDelTipoEntidade);
        const ui::ShownMessage m = MessageService::last();
        QCOMPARE(m.style, ui::ShownMessage::Style::ErrorForm);
        QVERIFY2(m.text.contains(QStringLiteral("ENTIDADE_PRE_CADASTRO")), qPrintable(m.text));
        // In PostgreSQL a failed statement makes the whole transaction unusable unless it is
        // rolled back to a savepoint. This check shows that the failure was contained, and the
        // session queries below depend on it.
        QVERIFY(!dataBase().transactionAborted());
        QVERIFY(d.cbRepresentante->isChecked());
        QCOMPARE(sessionText(QStringLiteral("select count(*)::text from kavra_fin.representante where id_entidade = 1008")),
                 QStringLiteral("1"));
        QCOMPARE(sessionText(relacionamento(1008, Papel::Representante)), QStringLiteral("1"));
        // Closing still works after the refusal and commits without a message, leaving the
        // relationship in place.
        click(d.B_Sair);
        QVERIFY2(!d.isVisible(), qPrintable(messageTexts()));
        QCOMPARE(adminText(relacionamento(1008, Papel::Representante)), QStringLiteral("1"));
    }

    // "&Excluir" only for a role the entity has and may lose here.
    void removalOffered_data()
    {
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<int>("papel");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("offered");
        QTest::newRow("customer of the registry") << qlonglong(1001) << int(Papel::Cliente) << QString() << true;
        QTest::newRow("customer from an integration") << qlonglong(1011) << int(Papel::Cliente) << QString() << false;
        // Entity 1006 has one record dismissed from the start, and the setup dismisses the other.
        // As removal spares dismissed records, none is left to delete and the button is not
        // offered.
        QTest::newRow("employee with every record dismissed")
            << qlonglong(1006) << int(Papel::Funcionario)
            << QStringLiteral("update kavra_rh.funcionario set data_demissao = date '2024-01-31', situacao = 'D'"
                              " where codigo_funcionario = 1006")
            << false;
        QTest::newRow("supplier") << qlonglong(1002) << int(Papel::Fornecedor) << QString() << true;
        QTest::newRow("supplier, inactive entity") << qlonglong(1003) << int(Papel::Fornecedor) << QString() << false;
        QTest::newRow("a role the entity lacks") << qlonglong(1002) << int(Papel::Cooperado) << QString() << false;
    }
    void removalOffered()
    {
        QFETCH(qlonglong, id);
        QFETCH(int, papel);
        QFETCH(QString, setup);
        QFETCH(bool, offered);
        if (!setup.isEmpty())
            database().execAdmin(setup);
        TF_Entidade2_Detalhe &d = openDetail(id);
        QRadioButton *radio = d.papelRadio(Papel(papel));
        // In every row the role can be chosen and its screen opened, even for an inactive entity
        // or a role it lacks. Only the removal button differs.
        QVERIFY(radio->isEnabled());
        click(radio);
        QVERIFY(d.bbEditTipoEntidade->isEnabled());
        QCOMPARE(d.bbDelTipoEntidade->isEnabled(), offered);
    }

    // Which role buttons can be chosen: the user's rights, the entity's roles
    // when it is inactive, and a role without a screen never.
    void rolesThatCanBeChosen_data()
    {
        QTest::addColumn<qlonglong>("id");
        // The role that is to lose its screen, as an int, or -1 when all of them keep theirs.
        QTest::addColumn<int>("semTela");
        QTest::addColumn<QStringList>("enabled");
        QStringList todos;
        for (const registry::PapelInfo &info : registry::papeis())
            todos << QLatin1String(info.radio);
        // The setup takes the right to register cooperative members away in every row, so
        // rbCooperado is missing from all the expected lists. The carrier list is then reduced by
        // one more.
        QStringList semCooperado = todos;
        semCooperado.removeAll(QStringLiteral("rbCooperado"));
        QStringList semTransportadora = semCooperado;
        semTransportadora.removeAll(QStringLiteral("rbTransportadora"));
        // 1003, inactive, is a supplier and a cooperative member the clerk may not register.
        QTest::newRow("inactive") << qlonglong(1003) << -1 << QStringList{"rbFornecedor"};
        QTest::newRow("active") << qlonglong(1002) << -1 << semCooperado;
        QTest::newRow("a carrier without its screen") << qlonglong(1004) << int(Papel::Transportadora) << semTransportadora;
    }
    void rolesThatCanBeChosen()
    {
        QFETCH(qlonglong, id);
        QFETCH(int, semTela);
        QFETCH(QStringList, enabled);
        // The first two inserts make 1003 a cooperative member with both a record and a
        // relationship row. The update then withdraws the registration right for that same type,
        // so the role is present and ticked but cannot be chosen.
        database().execAdmin(QStringLiteral(
            "insert into kavra_coop.cooperado (id_cooperado, id_entidade) values (2, 1003);"
            "insert into kavra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)"
            " values (100, 1003, 29);"
            "update kavra_ven.item_setup_entidade set permissao_cadastro = 0"
            " where id_setup_entidade = 1 and id_tipo_entidade = 29"));
        // An empty form takes the role's screen away. It is done before the detail opens, so the
        // form is built without it.
        if (semTela >= 0)
            registry::setRoleForm(Papel(semTela), {});
        TF_Entidade2_Detalhe &d = openDetail(id);
        QCOMPARE(enabledRadios(d), enabled);
        if (id == 1003) {
            QVERIFY(d.cbFornecedor->isChecked());
            QVERIFY(d.cbCooperado->isChecked());
            QVERIFY(d.PnlEntidadeBloqueada->isVisible());
            click(d.rbFornecedor);
            QVERIFY(d.bbEditTipoEntidade->isEnabled());
            QVERIFY(!d.bbDelTipoEntidade->isEnabled());
        }
        if (semTela >= 0) {
            // Losing its screen does not hide that the entity has the role: the tick stays, but
            // the click has no effect on the disabled radio button.
            QVERIFY(d.papelIndicador(Papel(semTela))->isChecked());
            click(d.papelRadio(Papel(semTela)));
            QVERIFY(!d.papelRadio(Papel(semTela))->isChecked());
            QVERIFY(!d.bbDelTipoEntidade->isEnabled());
        }
    }

    // Activating 1003 and inactivating 1002 as the typed user (ADMIN), whose
    // employee record holds the right asked for as given and the other one
    // the other way round, so that only the right column lets it through.
    void activation_data()
    {
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<bool>("rightPassword");
        QTest::addColumn<QStringList>("messages");
        // Three nested loops give 2 x 2 x 2 = 8 rows: activate or inactivate, with or without the
        // right, with the right or the wrong password.
        for (const bool ativar : {true, false}) {
            const char *acao = ativar ? "activate" : "inactivate";
            for (const int allowed : {0, 1}) {
                for (const bool right : {true, false}) {
                    QStringList messages;
                    // The password is judged first, so a wrong one gives the same message whether
                    // or not the user has the right. The right matters once the login has
                    // succeeded.
                    if (!right)
                        messages << QStringLiteral("Senha e usuário não combinam !");
                    else if (!allowed)
                        messages << (ativar ? QStringLiteral("Atenção! Usuário sem permissão para Ativar Entidade! Verifique! ")
                                            : QStringLiteral("Atenção! Usuário sem permissão para Inativar Entidade! Verifique! "));
                    else
                        messages << (ativar ? QStringLiteral("Entidade Ativada com Sucesso!")
                                            : QStringLiteral("Entidade Inativada com Sucesso!"));
                    QTest::addRow("%s, right %d, %s password", acao, allowed, right ? "right" : "wrong")
                        << qlonglong(ativar ? 1003 : 1002) << allowed << right << messages;
                }
            }
        }
    }
    void activation()
    {
        QFETCH(qlonglong, id);
        QFETCH(int, allowed);
        QFETCH(bool, rightPassword);
        QFETCH(QStringList, messages);
        const bool ativar = id == 1003;
        // Example: activating with allowed = 1 stores 1 for unblocking and 0 for blocking, while
        // inactivating with allowed = 0 stores 1 and 0 as well and must be refused. A form that
        // read the wrong column would give the opposite result in both cases.
        database().execAdmin(QStringLiteral("update kavra_rh.funcionario set permite_desbloquear_entidade = %1,"
                                            " permite_bloquear_entidade = %2 where username = 'ADMIN'")
                                 .arg(ativar ? allowed : 1 - allowed)
                                 .arg(ativar ? 1 - allowed : allowed));
        const QString stampSql = QString::fromLatin1(stamp()).arg(id);
        // Taken before the form opens. It is compared again while the change is uncommitted and
        // once more after closing when nothing was to change.
        const QString before = adminText(stampSql);
        TF_Entidade2_Detalhe &d = openDetail(id);
        QCOMPARE(d.B_Bloquear->text(), ativar ? QStringLiteral("&Ativar") : QStringLiteral("&Inativar"));
        QCOMPARE(d.PnlEntidadeBloqueada->isVisible(), ativar);

        // The last argument says whether the login accepts the password, not whether the action is
        // allowed. A user without the right gets through the login and is turned down afterwards
        // by a message.
        bloqueia(d, QStringLiteral("ADMIN"),
                 rightPassword ? TestDatabase::demoPassword(QStringLiteral("ADMIN")) : QStringLiteral("errada"), rightPassword);
        QCOMPARE(messageTexts(), messages.join(QStringLiteral(" | ")));
        const ui::ShownMessage last = MessageService::last();
        const bool changed = rightPassword && allowed;
        QCOMPARE(last.kind, changed ? ui::MessageKind::Information : ui::MessageKind::Error);

        // The state expected at the end. Entity 1003 starts inactive and 1002 active, so a refused
        // action leaves the opposite of what was asked for: for 1003 ativar is true, and without a
        // change the entity stays at 0.
        const bool ativa = changed ? ativar : !ativar;
        QCOMPARE(d.B_Bloquear->text(), ativa ? QStringLiteral("&Inativar") : QStringLiteral("&Ativar"));
        QCOMPARE(d.PnlEntidadeBloqueada->isVisible(), !ativa);
        QCOMPARE(d.qryEntidade->fieldByName(QStringLiteral("ATIVA")).asInteger(), ativa ? 1 : 0);
        // The field of the form and the row in the session are checked separately, since the
        // change has to be written at once and also shown in the open record.
        QCOMPARE(sessionText(QStringLiteral("select ativa::text from kavra_ven.entidade where id_entidade = %1").arg(id)),
                 ativa ? QStringLiteral("1") : QStringLiteral("0"));
        // Another session sees nothing before the detail closes.
        QCOMPARE(adminText(stampSql), before);
        // An inactive entity can only be left, looked back on or activated;
        // its own role (supplier) can still be chosen.
        const QStringList locked{"B_Bloquear", "B_Historico", "B_Sair", "rbFornecedor"};
        if (ativa) {
            // An active entity has many open controls, so a sample is looked for. For an inactive
            // one the list is compared in full, and one extra open control is enough to fail it.
            const QStringList open = unlocked(&d);
            for (const char *name : {"B_Novo", "dbeRazaoSocial", "dbeCEP", "rbCliente", "rbCooperado"})
                QVERIFY2(open.contains(QLatin1String(name)), name);
            QVERIFY(d.GridEmail->isEnabled());
        } else {
            QCOMPARE(unlocked(&d), locked);
            QVERIFY(!d.GridEmail->isEnabled());
            QVERIFY(!d.cc->isEnabled());
        }

        // Closing commits the change even when the record's changes are dropped.
        if (changed)
            MessageService::queueAnswer(ui::Answer::No);
        click(d.B_Sair);
        QVERIFY2(!d.isVisible(), qPrintable(messageTexts()));
        // The save question appears exactly when the activation went through. An answer is
        // therefore queued for that case alone.
        QCOMPARE(shown(perguntaGravar), changed);
        if (!changed) {
            QCOMPARE(adminText(stampSql), before);
            return;
        }
        // The stamp names CADASTRO although ADMIN typed the password. The login supplies the
        // permission, while the user recorded is the one working in the module.
        QVERIFY(adminText(stampSql).startsWith(ativa ? QStringLiteral("1|CADASTRO|") : QStringLiteral("0|CADASTRO|")));
        // The age of the stamp is measured with the database's own clock, so a difference from the
        // clock of the test machine does not matter. Ten minutes leaves ample room for a slow run.
        QVERIFY(adminValue(QStringLiteral("select data_bloqueio_desbloqueio > sysdate() - interval '10 minutes'"
                                          " from kavra_ven.entidade where id_entidade = ?"),
                           {id})
                    .toBool());
    }

    // A save after the activation keeps what the activation wrote.
    void aSaveAfterActivationKeepsItsStamp_data()
    {
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<QString>("nome");
        QTest::newRow("activated, then changed") << qlonglong(1003) << QStringLiteral("ADUBOS CAMPO FORTE S.A.");
        // An inactivated entity has its fields locked, so nothing is typed in this row and the
        // expected name is the one already stored.
        QTest::newRow("inactivated") << qlonglong(1002) << QStringLiteral("SEMENTES PRIMAVERA S.A.");
    }
    void aSaveAfterActivationKeepsItsStamp()
    {
        QFETCH(qlonglong, id);
        QFETCH(QString, nome);
        const bool ativar = id == 1003;
        TF_Entidade2_Detalhe &d = openDetail(id);
        // The clerk confirms as himself, the user the login offers.
        ui::ModalDriver driver([](QWidget *login) {
            // Just the password is typed, as the user field is already filled with the clerk's own
            // name.
            QTest::keyClicks(login->findChild<QLineEdit *>(QStringLiteral("Senha")),
                             TestDatabase::demoPassword(QStringLiteral("CADASTRO")));
            QTest::mouseClick(login->findChild<QToolButton *>(QStringLiteral("B_OK")), Qt::LeftButton);
        });
        click(d.B_Bloquear);
        QVERIFY(driver.ran());
        const QString stampSql = QString::fromLatin1(stamp()).arg(id);
        // Read from the session right after the activation, before the save. The comparison at the
        // end is against this value.
        const QString written = sessionText(stampSql);
        QVERIFY2(written.startsWith(ativar ? QStringLiteral("1|CADASTRO|") : QStringLiteral("0|CADASTRO|")), qPrintable(written));
        // Typed in lower case and expected in upper case in the table, so the field's conversion
        // is covered as well.
        if (ativar)
            typeInto(d.dbeRazaoSocial, nome.toLower());
        MessageService::queueAnswer(ui::Answer::Yes);
        click(d.B_Sair);
        QVERIFY2(!d.isVisible(), qPrintable(messageTexts()));
        QVERIFY(shown(perguntaGravar));
        // An exact match, down to the second, shows that saving the record did not write back the
        // flag, user or time it had loaded when the form opened.
        QCOMPARE(adminText(stampSql), written);
        QCOMPARE(adminValue(QStringLiteral("select nome from kavra_ven.entidade where id_entidade = ?"), {id}).toString(), nome);
    }

    // "&Detalhe" saves the entity before the role's screen opens and
    // commits after it, when the entity has a role.
    void theEntityIsSavedBeforeTheRoleScreen()
    {
        QString seen;
        // Starts as Inactive, a value the check below does not accept, so a role screen that never
        // opened cannot pass as a saved record.
        db::DataSetState state = db::DataSetState::Inactive;
        // Stands in for the role's screen and runs at the moment the screen would open. What it
        // reads shows whether the entity had been saved by then.
        roleAction = [&](Papel, bool) {
            seen = sessionText(QStringLiteral("select nome from kavra_ven.entidade where id_entidade = 1002"));
            // The open detail is reached through the global F_Entidade2_Detalhe, because the
            // action is set before the form exists.
            state = F_Entidade2_Detalhe->qryEntidade->state();
        };
        TF_Entidade2_Detalhe &d = openDetail(1002);
        typeInto(d.dbeRazaoSocial, QStringLiteral("sementes primavera nova"));
        click(d.rbFornecedor);
        click(d.bbEditTipoEntidade);
        QCOMPARE(rolesShown, QList<Papel>{Papel::Fornecedor});
        QCOMPARE(seen, QStringLiteral("SEMENTES PRIMAVERA NOVA"));
        // Browse at that moment means that the changes had been posted before the screen opened.
        // The missing transaction on the next line shows that they were committed after it.
        QCOMPARE(state, db::DataSetState::Browse);
        QVERIFY(!dataBase().inTransaction());
        // The supplier's company name is expected to have changed along with the entity's name, so
        // the save reaches the role's record too.
        QCOMPARE(adminText(QStringLiteral("select e.nome || '|' || f.razao_social from kavra_ven.entidade e"
                                          " join kavra_mat.fornecedor f using (id_entidade) where id_entidade = 1002")),
                 QStringLiteral("SEMENTES PRIMAVERA NOVA|SEMENTES PRIMAVERA NOVA"));
    }

    // In a Brazilian company a customer, supplier or carrier needs a state
    // registration before any of its role screens opens.
    void theStateRegistrationIsRequired_data()
    {
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<int>("papel");
        QTest::addColumn<int>("pais");
        QTest::addColumn<bool>("opens");
        QTest::newRow("customer") << qlonglong(1001) << int(Papel::Cliente) << 55 << false;
        QTest::newRow("supplier") << qlonglong(1002) << int(Papel::Fornecedor) << 55 << false;
        QTest::newRow("carrier") << qlonglong(1004) << int(Papel::Transportadora) << 55 << false;
        // The role about to be added counts as well: 1009 is not a carrier yet and is stopped when
        // it is to become one.
        QTest::newRow("becoming a carrier") << qlonglong(1009) << int(Papel::Transportadora) << 55 << false;
        // The check looks at the roles the entity has, not just at the one chosen. A supplier is
        // stopped even on the way to the cooperative screen, while 1009 in the next row is let
        // through to it.
        QTest::newRow("another role of a supplier") << qlonglong(1002) << int(Papel::Cooperado) << 55 << false;
        QTest::newRow("a role of neither") << qlonglong(1009) << int(Papel::Cooperado) << 55 << true;
        QTest::newRow("supplier, company abroad") << qlonglong(1002) << int(Papel::Fornecedor) << 5860 << true;
    }
    void theStateRegistrationIsRequired()
    {
        QFETCH(qlonglong, id);
        QFETCH(int, papel);
        QFETCH(int, pais);
        QFETCH(bool, opens);
        // The registration number is removed and the company's country set before the form opens.
        // The rows then differ in entity, role and country alone.
        database().execAdmin(QStringLiteral("update kavra_ven.entidade set rg_inscricao = null where id_entidade = %1;"
                                            "update kavra.config_kavra set codigo_pais_empresa = %2")
                                 .arg(id)
                                 .arg(pais));
        TF_Entidade2_Detalhe &d = openDetail(id);
        click(d.papelRadio(Papel(papel)));
        click(d.bbEditTipoEntidade);
        if (opens) {
            QCOMPARE(rolesShown, QList<Papel>{Papel(papel)});
            QVERIFY(!shown(QStringLiteral("Inscrição Estadual não informado!")));
            return;
        }
        QVERIFY(rolesShown.isEmpty());
        const ui::ShownMessage m = MessageService::last();
        QCOMPARE(m.text, QStringLiteral("Inscrição Estadual não informado!"));
        QCOMPARE(m.caption, QStringLiteral("Atenção"));
        QCOMPARE(m.kind, ui::MessageKind::Warning);
        // The cursor is placed in the field that has to be filled in.
        QVERIFY(d.dbeRG_IE->hasFocus());
    }

    // An active third party is not made an employee, nor the other way round.
    void employeeAndThirdPartyExcludeEachOther_data()
    {
        QTest::addColumn<qlonglong>("id");
        QTest::addColumn<int>("papel");
        QTest::addColumn<QString>("situacao");
        QTest::addColumn<QString>("message");
        QTest::newRow("employee of an active third party")
            << qlonglong(1010) << int(Papel::Funcionario) << QStringLiteral("A")
            << QStringLiteral("A Entidade 1010 já está cadastrada como \"Terceiro\"!");
        // Once the third party's record has situation D, the same entity can become an employee
        // without a message. The exclusion depends on the situation and not on the mere existence
        // of a record.
        QTest::newRow("employee of a third party gone") << qlonglong(1010) << int(Papel::Funcionario) << QStringLiteral("D")
                                                        << QString();
        QTest::newRow("third party of an active employee")
            << qlonglong(1006) << int(Papel::Terceiro) << QStringLiteral("A")
            << QStringLiteral("A Entidade 1006 já está cadastrada como \"Funcionário\"!");
    }
    void employeeAndThirdPartyExcludeEachOther()
    {
        QFETCH(qlonglong, id);
        QFETCH(int, papel);
        QFETCH(QString, situacao);
        QFETCH(QString, message);
        // The id is used as the employee code, which holds for both entities in the table: their
        // records carry the same number as the entity.
        database().execAdmin(QStringLiteral("update kavra_rh.funcionario set situacao = '%1' where codigo_funcionario = %2")
                                 .arg(situacao)
                                 .arg(id));
        TF_Entidade2_Detalhe &d = openDetail(id);
        click(d.papelRadio(Papel(papel)));
        click(d.bbEditTipoEntidade);
        if (message.isEmpty()) {
            QCOMPARE(rolesShown, QList<Papel>{Papel(papel)});
            QVERIFY(MessageService::shown().isEmpty());
            return;
        }
        // No role screen has opened, and the message is of the Information kind, unlike the
        // warning for a missing state registration.
        QVERIFY(rolesShown.isEmpty());
        QCOMPARE(messageTexts(), message);
        QCOMPARE(MessageService::last().kind, ui::MessageKind::Information);
    }

    // With the address check on, a new customer at another customer's
    // address is shown the list first; only "&Cancelar" gives up.
    void theSameAddressListComesFirst_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("opens");
        QTest::newRow("cancel") << QStringLiteral("cancel") << false;
        QTest::newRow("confirm") << QStringLiteral("confirm") << true;
        // Closing the window counts as going on, just like "&Confirma". The cancel button is the
        // one way to stop here.
        QTest::newRow("window closed") << QStringLiteral("close") << true;
    }
    void theSameAddressListComesFirst()
    {
        QFETCH(QString, way);
        QFETCH(bool, opens);
        // 1002 moves to 1001's address, where 1005's customer record is too.
        database().execAdmin(QStringLiteral(
            "update kavra.config_kavra set validar_endereco_cliente = 1;"
            "update kavra_ven.entidade set cep = '87020-025', endereco = 'AVENIDA BRASIL', numero = '1500'"
            " where id_entidade = 1002;"
            "update kavra_fin.cliente set cep = '87020-025', endereco = 'AVENIDA BRASIL', numero = '1500'"
            " where id_entidade = 1005"));
        TF_Entidade2_Detalhe &d = openDetail(1002);
        QString title, banner;
        QStringList codes, names;
        ui::ModalDriver driver([&](QWidget *dialog) {
            // Everything to be checked is copied out while the dialog is open. The comparisons
            // follow after the click, when the dialog may no longer exist.
            title = dialog->windowTitle();
            banner = dialog->findChild<QLabel *>(QStringLiteral("Banner"))->text();
            const QAbstractItemModel *model = dialog->findChild<ui::DataGrid *>(QStringLiteral("DBGrid1"))->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                codes << model->data(model->index(row, 0)).toString();
                names << model->data(model->index(row, 1)).toString();
            }
            if (way == QLatin1String("close"))
                dialog->close();
            else
                QTest::mouseClick(dialog->findChild<QPushButton *>(way == QLatin1String("cancel") ? QStringLiteral("b_cancelar")
                                                                                                  : QStringLiteral("B_Confirma")),
                                  Qt::LeftButton);
        });
        click(d.rbCliente);
        click(d.bbEditTipoEntidade);
        QVERIFY(driver.ran());
        QCOMPARE(title, QStringLiteral("Entidade - Clientes com mesmo endereço"));
        QCOMPARE(banner, QStringLiteral("Atenção, clientes cadastrados com o mesmo endereço!"));
        QCOMPARE(codes, (QStringList{"1005", "1001"}));
        QCOMPARE(names, (QStringList{"JOAO CARLOS PEREIRA", "AGROPECUARIA BOA SAFRA LTDA"}));
        // The outcome is left in this flag of the detail: true for confirming and for closing the
        // window, false for cancelling.
        QCOMPARE(d.cadastraEnderecoCliente, opens);
        if (opens) {
            QCOMPARE(rolesShown, QList<Papel>{Papel::Cliente});
        } else {
            QVERIFY(rolesShown.isEmpty());
            // Cancelling also takes back the choice of the role, so the detail button is off again
            // and the user has to choose anew.
            QVERIFY(!d.rbCliente->isChecked());
            QVERIFY(!d.bbEditTipoEntidade->isEnabled());
        }
    }

    // A commit refused at the end: the user is told, the form stays open on
    // the entity as the database holds it, and nothing of the work is kept.
    void aRefusedCommitOnClosing_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("event");
        QTest::newRow("a changed name") << QStringLiteral("kavra_ven.entidade") << QStringLiteral("update");
        QTest::newRow("a removed role") << QStringLiteral("kavra_ven.relacionamento_entidade") << QStringLiteral("delete");
    }
    void aRefusedCommitOnClosing()
    {
        QFETCH(QString, table);
        QFETCH(QString, event);
        // A deferred constraint trigger fires at commit. The update or delete itself succeeds and
        // the form goes on as usual, and the failure appears at the very last step, which an
        // ordinary trigger could not bring about.
        database().execAdmin(QStringLiteral(
            "create function kavra_ven.recusa_no_fim() returns trigger language plpgsql as"
            " $$ begin raise exception 'Recusado ao confirmar'; end $$;"
            "create constraint trigger recusa_no_fim after %1 on %2 deferrable initially deferred"
            " for each row execute function kavra_ven.recusa_no_fim()")
                                 .arg(event, table));
        // The event decides the scenario: "update" changes the name of supplier 1002, "delete"
        // removes the carrier role of 1004.
        const bool nome = event == QLatin1String("update");
        const qlonglong id = nome ? 1002 : 1004;
        // Each query joins two facts into one text: entity name and supplier name in the first,
        // number of carrier records and of relationship rows in the second. A partial rollback
        // would show up as a mixed value.
        const QString stored = nome ? QStringLiteral("select e.nome || '|' || f.razao_social from kavra_ven.entidade e"
                                                     " join kavra_mat.fornecedor f using (id_entidade) where id_entidade = 1002")
                                    : QStringLiteral("select count(*) || '|' || (%1) from kavra_ven.transportadora"
                                                     " where id_entidade = 1004")
                                          .arg(relacionamento(1004, Papel::Transportadora));
        const QString before = adminText(stored);
        TF_Entidade2_Detalhe &d = openDetail(id);
        if (nome) {
            typeInto(d.dbeRazaoSocial, QStringLiteral("sementes primavera nova"));
            MessageService::queueAnswer(ui::Answer::Yes); // "Deseja gravar os dados?"
        } else {
            click(d.rbTransportadora);
            MessageService::queueAnswer(ui::Answer::Yes);
            click(d.bbDelTipoEntidade);
            // The role already looks removed in the form here. After the refused commit the tick
            // has to come back, which shows that the form was read again.
            QVERIFY(!d.cbTransportadora->isChecked());
        }
        click(d.B_Sair);
        QVERIFY(d.isVisible());
        const ui::ShownMessage m = MessageService::last();
        QCOMPARE(m.text, QStringLiteral("Problemas ao confirmar as alterações no Banco.\rAs alterações foram descartadas."));
        QCOMPARE(m.caption, QStringLiteral(".:: Advertência ::."));
        QCOMPARE(m.kind, ui::MessageKind::Error);
        QCOMPARE(adminText(stored), before);
        // Read again: the session and the form show what the database holds.
        QCOMPARE(sessionText(stored), before);
        // The session must be usable again after the failed commit, with no aborted transaction
        // left behind.
        QVERIFY(!dataBase().transactionAborted());
        QCOMPARE(d.qryEntidade->state(), db::DataSetState::Browse);
        // The control itself is checked, not just the data: the typed name has to give way to the
        // stored one.
        if (nome)
            QCOMPARE(d.dbeRazaoSocial->text(), QStringLiteral("SEMENTES PRIMAVERA S.A."));
        else
            QVERIFY(d.cbTransportadora->isChecked());
    }

    // The registry's list opens the real detail: "&Novo" for a new entity,
    // "&Altera" for the row chosen.
    void theListOpensTheDetail()
    {
        TF_Entidade2 browser;
        QVERIFY(showActive(&browser));
        qlonglong novoId = 0;
        QString situacao;
        bool inserindo = false, referencia = false;
        ui::ModalDriver novo([&](QWidget *modal) {
            // A modal window of another kind is left alone. The variables then keep their starting
            // values and the checks after the click fail.
            auto *d = qobject_cast<TF_Entidade2_Detalhe *>(modal);
            if (!d)
                return;
            // While the detail is open the global pointer must refer to this very form. Once it is
            // closed the pointer has to be null again, which is checked below.
            referencia = F_Entidade2_Detalhe == d;
            situacao = d->situacao;
            inserindo = d->qryEntidade->state() == db::DataSetState::Insert;
            novoId = d->qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
            // A new entity counts as unsaved even if nothing was typed, so closing asks. Answering
            // "No" must leave no row and no open transaction.
            MessageService::queueAnswer(ui::Answer::No); // "Deseja gravar os dados?"
            click(d->B_Sair);
        });
        click(browser.B_Novo);
        QVERIFY(novo.ran());
        QVERIFY(referencia);
        QCOMPARE(situacao, QStringLiteral("N"));
        QVERIFY(inserindo);
        QVERIFY(novoId > 0);
        QVERIFY(shown(perguntaGravar));
        QVERIFY(!F_Entidade2_Detalhe);
        QVERIFY(!dataBase().inTransaction());
        QCOMPARE(adminValue(QStringLiteral("select count(*) from kavra_ven.entidade where id_entidade = ?"), {novoId}).toInt(), 0);

        int row = -1;
        // The list is fetched completely first, so that the search below covers all of its rows
        // and not just those loaded so far.
        browser.qryEntidades->fetchAll();
        for (int r = 0; r < browser.qryEntidades->recordCount(); ++r)
            if (browser.qryEntidades->valueAt(r, browser.qryEntidades->fieldIndex(QStringLiteral("ID_ENTIDADE"))).toLongLong() == 1002)
                row = r;
        QVERIFY(row >= 0);
        // visualRect() gives coordinates within the viewport, so the click must be sent to the
        // viewport and not to the grid. The click makes the row current, and B_Altera then opens
        // that entity.
        const QRect cell = browser.ListaEntidades->visualRect(browser.ListaEntidades->model()->index(row, 1));
        QTest::mouseClick(browser.ListaEntidades->viewport(), Qt::LeftButton, {}, cell.center());
        // Removes the save question left over from the first half, so that the final check speaks
        // for "&Altera" alone.
        MessageService::clear();
        qlonglong alteraId = 0;
        QString nome;
        ui::ModalDriver altera([&](QWidget *modal) {
            auto *d = qobject_cast<TF_Entidade2_Detalhe *>(modal);
            if (!d)
                return;
            situacao = d->situacao;
            // Reuses the flag of the first half for two conditions: the global pointer is this
            // form, and the form knows that it is changing an existing entity.
            referencia = F_Entidade2_Detalhe == d && d->alterandoCliente;
            alteraId = d->qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE")).asInteger();
            nome = d->dbeRazaoSocial->text();
            // Nothing was changed, so closing asks nothing. No answer is queued, and the message
            // list is expected to be empty afterwards.
            click(d->B_Sair);
        });
        click(browser.B_Altera);
        QVERIFY(altera.ran());
        QCOMPARE(alteraId, qlonglong(1002));
        QCOMPARE(situacao, QStringLiteral("A"));
        QVERIFY(referencia);
        QCOMPARE(nome, QStringLiteral("SEMENTES PRIMAVERA S.A."));
        QVERIFY(MessageService::shown().isEmpty());
        QVERIFY(!F_Entidade2_Detalhe);
    }
};

// Registers the class with the test program when the static object is constructed.
static RegisterTest<EntityDetailRolesTest> registerEntityDetailRoles;

#include "tst_entity_detail_roles.moc"
