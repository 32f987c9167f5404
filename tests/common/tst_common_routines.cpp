// The common routines on the real server, as the screens call them.
#include "ScopeGuards.h"
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "TestRole.h"
#include "common/Comum.h"
#include "platform/db/Database.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

class CommonRoutinesTest : public ScreenTest {
    Q_OBJECT

    int roleCount(const QString &name)
    {
        return database().valueAdmin(QStringLiteral("select count(*) from pg_roles where rolname = ?"), {name}).toInt();
    }

private slots:
    void init()
    {
        ScreenTest::init();
        db::TempQuery q(QStringLiteral("select pkg_kavra.set_empresa(1)"));
        q.execSql();
    }

    void sessionUserAndCompany()
    {
        QCOMPARE(UsuarioAtual(), QStringLiteral("APROVADOR"));
        QCOMPARE(EmpresaAtual().toInt(), 1);
        QVERIFY(TemPermissao(QStringLiteral("print"), QStringLiteral("F_Qualquer")));
        QVERIFY(qAbs(DataHoraServidor().secsTo(QDateTime::currentDateTime())) < 60);
    }

    void razaoSocialEmpresa_data()
    {
        QTest::addColumn<double>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("zero") << 0.0 << QStringLiteral("<Todas>");
        QTest::newRow("minus one") << -1.0 << QStringLiteral("<Todas>");
        QTest::newRow("unknown") << 999.0 << QString();
        QTest::newRow("known, in capitals") << 2.0 << QStringLiteral("VALE VERDE COMÉRCIO DE INSUMOS LTDA");
    }
    void razaoSocialEmpresa()
    {
        QFETCH(double, code);
        QFETCH(QString, name);
        QCOMPARE(RazaoSocialEmpresa(code), name);
    }

    void companyLogoAndBranch()
    {
        QVERIFY(!LogotipoEmpresa().isNull());
        db::TempQuery q(QStringLiteral("select pkg_kavra.set_empresa(2)"));
        q.execSql();
        QVERIFY(LogotipoEmpresa().isNull());
        QCOMPARE(RamoAtividadeEmpresa(3), QStringLiteral("PECUARIA"));
        QCOMPARE(RamoAtividadeEmpresa(77), QString());
    }

    void buscaValorBindsTheKeyAndExtras()
    {
        QCOMPARE(BuscaValor(QStringLiteral("KAVRA_FIS.EMPRESA"), QStringLiteral("NOME_FANTASIA"), QStringLiteral("CODIGO_EMPRESA"),
                            QString(), 3)
                     .toString(),
                 QStringLiteral("Vale Verde Pecuária"));
        // A null key binds the empty text, which finds nothing.
        QVERIFY(BuscaValor(QStringLiteral("KAVRA_FIS.EMPRESA"), QStringLiteral("NOME_FANTASIA"), QStringLiteral("CODIGO_EMPRESA"),
                           QString(), QVariant())
                    .isNull());
        // A typed text goes in as a bound value, never as part of the statement.
        const QString typed = QStringLiteral("PR' or '1'='1");
        QVERIFY(BuscaValor(QStringLiteral("KAVRA_FIS.EMPRESA"), QStringLiteral("NOME_FANTASIA"), QStringLiteral("CODIGO_EMPRESA"),
                           QStringLiteral("UF = :uf"), 1, {{QStringLiteral("uf"), typed}})
                    .isNull());
        QCOMPARE(BuscaValor(QStringLiteral("KAVRA_FIS.EMPRESA"), QStringLiteral("NOME_FANTASIA"), QStringLiteral("CODIGO_EMPRESA"),
                            QStringLiteral("UF = :uf"), 1, {{QStringLiteral("uf"), QStringLiteral("PR")}})
                     .toString(),
                 QStringLiteral("Vale Verde"));

        std::unique_ptr<db::Params> record = BuscaRegistro(QStringLiteral("KAVRA_FIS.EMPRESA"),
                                                           QStringLiteral("CODIGO_EMPRESA, UF, RAMO_ATIVIDADE"),
                                                           QStringLiteral("CODIGO_EMPRESA"), QString(), 2);
        QVERIFY(record);
        QCOMPARE(record->count(), 3);
        QCOMPARE((*record)[1].name(), QStringLiteral("uf"));
        QCOMPARE((*record)[1].asString(), QStringLiteral("PR"));
        QVERIFY(!BuscaRegistro(QStringLiteral("KAVRA_FIS.EMPRESA"), QStringLiteral("UF"), QStringLiteral("CODIGO_EMPRESA"),
                               QString(), 42));
    }

    void configuration()
    {
        QCOMPARE(LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt(), 55);
        QCOMPARE(LeConfiguracao(QStringLiteral("mascara_cpf")).toString(), QStringLiteral("000.000.000-00;0;_"));
    }

    void proximoSequencial()
    {
        const double first = ProximoSequencial(QStringLiteral(" kavra.sq_preferencia_usuario "));
        QCOMPARE(ProximoSequencial(QStringLiteral("KAVRA.SQ_PREFERENCIA_USUARIO")), first + 1);
        try {
            ProximoSequencial(QStringLiteral(" kavra.sq_nao_existe "));
            QFAIL("no error");
        } catch (const core::Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Sequence kavra.sq_nao_existe não existe!"));
        }
        // The caller's transaction survives the failure.
        dataBase().startTransaction();
        QVERIFY_THROWS_EXCEPTION(core::Error, ProximoSequencial(QStringLiteral("kavra.config_kavra")));
        QCOMPARE(ProximoSequencial(QStringLiteral("kavra.sq_preferencia_usuario")), first + 2);
        dataBase().rollback();
    }

    void possuiRoleCountsDirectGrantsOnly()
    {
        const TestRole gerente(database(), QStringLiteral("teste_gerente"));
        const TestRole grupo(database(), QStringLiteral("teste_grupo"));
        database().execAdmin(QStringLiteral("grant %1 to %2; grant %2 to \"APROVADOR\"").arg(grupo.quoted(), gerente.quoted()));
        QVERIFY(PossuiRole(gerente.name()));
        QVERIFY(!PossuiRole(grupo.name()));
        QVERIFY(!PossuiRole(QStringLiteral("inexistente")));
    }

    // Roles belong to the whole server: one a crashed run left under this
    // process's name is replaced, and the test's own go with the test.
    void testRolesCleanUpAfterThemselves()
    {
        const QString name = TestRole::nameFor(QStringLiteral("teste_gerente"));
        database().execAdmin(QStringLiteral("create role \"%1\"; grant \"%1\" to \"APROVADOR\"").arg(name));
        {
            const TestRole gerente(database(), QStringLiteral("teste_gerente"));
            QCOMPARE(gerente.name(), name);
            QVERIFY(!PossuiRole(name)); // a new role: the old grant went with the old one
            database().execAdmin(QStringLiteral("grant %1 to \"APROVADOR\"").arg(gerente.quoted()));
            QVERIFY(PossuiRole(name));
        }
        QCOMPARE(roleCount(name), 0);
        QVERIFY(name.endsWith(QLatin1Char('_') + QString::number(QCoreApplication::applicationPid())));
    }

    void registroAlterado()
    {
        database().execAdmin(QStringLiteral("create table kavra.teste_alt (id numeric primary key, nome varchar(20), foto bytea);"
                                            "insert into kavra.teste_alt values (1, 'a', null); grant all on kavra.teste_alt to kavra_user"));
        db::Query q;
        q.setSql(QStringLiteral("select * from kavra.teste_alt"));
        q.setCachedUpdates(true);
        QVERIFY(!RegistroAlterado(nullptr));
        QVERIFY(!RegistroAlterado(&q)); // closed
        q.open();
        QVERIFY(!RegistroAlterado(&q));
        q.edit();
        QVERIFY(!RegistroAlterado(&q));
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("a"));
        QVERIFY(!RegistroAlterado(&q)); // same text
        q.fieldByName(QStringLiteral("nome")).setAsString(QStringLiteral("b"));
        QVERIFY(RegistroAlterado(&q));
        q.post();
        QVERIFY(!RegistroAlterado(&q)); // browse: nothing counts
        q.edit();
        q.fieldByName(QStringLiteral("foto")).setAsBlob(QByteArray("x"));
        QVERIFY(RegistroAlterado(&q));
        q.cancel();
        q.insert();
        QVERIFY(!RegistroAlterado(&q));
        q.fieldByName(QStringLiteral("id")).setAsInteger(2);
        QVERIFY(RegistroAlterado(&q));
    }

    void carregaImagemCampoStoresAJpeg()
    {
        database().execAdmin(QStringLiteral("create table kavra.teste_foto (id numeric primary key, foto bytea);"
                                            "insert into kavra.teste_foto values (1, null); grant all on kavra.teste_foto to kavra_user"));
        QTemporaryDir dir;
        const QString bmp = dir.filePath(QStringLiteral("logo.bmp"));
        QImage picture(16, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(bmp, "BMP"));
        db::Query q;
        q.setSql(QStringLiteral("select * from kavra.teste_foto"));
        q.setCachedUpdates(true);
        q.open();
        CarregaImagemCampo(q, QStringLiteral("FOTO"), bmp); // browsing: nothing happens
        QVERIFY(q.fieldByName(QStringLiteral("foto")).isNull());
        q.edit();
        CarregaImagemCampo(q, QStringLiteral("FOTO"), bmp);
        const QByteArray stored = q.fieldByName(QStringLiteral("foto")).asBlob();
        QVERIFY(stored.startsWith("\xFF\xD8")); // a JPEG
        QCOMPARE(QImage::fromData(stored).size(), QSize(16, 8));
    }

    void substituiTexto_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");
        QTest::newRow("all") << "a-b-c" << "-" << "--" << "a--b--c";
        QTest::newRow("case-sensitive") << "Aa" << "a" << "x" << "Ax";
        QTest::newRow("non-overlapping") << "aaa" << "aa" << "b" << "ba";
        QTest::newRow("empty find") << "abc" << "" << "x" << "abc";
    }
    void substituiTexto()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        QCOMPARE(SubstituiTexto(text, find, replacement), result);
    }

    void emailValido_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blanks only") << "   " << true;
        QTest::newRow("plain") << "compras@valeverde.coop.br" << true;
        QTest::newRow("one-letter local, five-character domain, dot second") << "a@b.cde" << true;
        QTest::newRow("four-character domain") << "a@b.cd" << false;
        QTest::newRow("five-character domain, dot fourth") << "a@bcd.e" << false;
        QTest::newRow("no at-sign") << "compras.valeverde.coop.br" << false;
        QTest::newRow("empty local part") << "@valeverde.com" << false;
        QTest::newRow("no dot in domain") << "a@valeverde" << false;
        QTest::newRow("blank inside") << "com pras@valeverde.com" << false;
        QTest::newRow("second at-sign") << "a@b@valeverde.com" << false;
        QTest::newRow("accent") << "joão@valeverde.com" << false;
        QTest::newRow("underscore and hyphen") << "j_o-a.o@vale-verde.com" << true;
    }
    void emailValido()
    {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(EmailValido(email), valid);
    }

    void categoriaPedidoAtiva_data()
    {
        QTest::addColumn<double>("category");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::newRow("none chosen") << 0.0 << true << QString() << -1;
        QTest::newRow("active") << 1.0 << true << QString() << -1;
        QTest::newRow("inactive") << 4.0 << false << QStringLiteral("Atenção! Esta categoria está desativada!")
                                  << int(ui::MessageKind::Error);
        QTest::newRow("unknown") << 99.0 << false << QStringLiteral("Categoria não cadastrada!") << int(ui::MessageKind::Warning);
    }
    void categoriaPedidoAtiva()
    {
        QFETCH(double, category);
        QFETCH(bool, active);
        QFETCH(QString, message);
        QFETCH(int, kind);
        QCOMPARE(CategoriaPedidoAtiva(category), active);
        if (message.isEmpty()) {
            QVERIFY(ui::MessageService::shown().isEmpty());
            return;
        }
        const ui::ShownMessage shown = ui::MessageService::last();
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.caption, QStringLiteral("Atenção"));
        QCOMPARE(int(shown.kind), kind);
    }

    void layoutExportacaoAtivo()
    {
        QCOMPARE(LayoutExportacaoAtivo(1), 1.0);
        QCOMPARE(LayoutExportacaoAtivo(3), 0.0);
        QCOMPARE(LayoutExportacaoAtivo(999), 0.0);
    }

    void condicional()
    {
        QCOMPARE(Condicional(true, 1, 2).toInt(), 1);
        QCOMPARE(Condicional(QVariant(0), QStringLiteral("a"), QStringLiteral("b")).toString(), QStringLiteral("b"));
    }

    void preferencesSavedTwiceLeaveOneRowWithTheSecondState()
    {
        QGroupBox group;
        auto *layout = new QVBoxLayout(&group);
        auto *inner = new QWidget;
        auto *innerLayout = new QVBoxLayout(inner);
        auto *ativos = new QCheckBox(QStringLiteral("Ativos"));
        ativos->setObjectName(QStringLiteral("cbAtivos"));
        auto *clientes = new QCheckBox(QStringLiteral("Clientes"));
        clientes->setObjectName(QStringLiteral("cbClientes"));
        layout->addWidget(ativos);
        innerLayout->addWidget(clientes);
        layout->addWidget(inner);

        ativos->setChecked(true);
        SalvaPreferencias(QStringLiteral("F_Entidade2"), &group);
        ativos->setChecked(false);
        clientes->setChecked(true);
        SalvaPreferencias(QStringLiteral("F_Entidade2"), &group);
        QCOMPARE(database().valueAdmin(QStringLiteral("select count(*) from kavra.preferencia_usuario where username = 'APROVADOR' and form = 'F_Entidade2'")).toInt(), 1);
        QCOMPARE(database().valueAdmin(QStringLiteral("select convert_from(preferencia, 'LATIN1') from kavra.preferencia_usuario")).toString(),
                 QStringLiteral("[cbAtivos]\r\nChecked=False\r\n\r\n[cbClientes]\r\nChecked=True\r\n\r\n"));

        ativos->setChecked(true);
        clientes->setChecked(false);
        CarregaPreferencias(QStringLiteral("F_Entidade2"), &group);
        QVERIFY(!ativos->isChecked());
        QVERIFY(clientes->isChecked());

        // No saved row leaves the boxes as they are; the key stays a plain file name.
        CarregaPreferencias(QStringLiteral("../outra/F_X"), &group);
        QVERIFY(!ativos->isChecked());
        QVERIFY(clientes->isChecked());
        QVERIFY(QFile::exists(PastaTemporaria() + QStringLiteral("__outra_F_X.INI")));
        // In the test's own temporary folder, which goes with the process.
        QVERIFY(PastaTemporaria().startsWith(tempFolder() + QLatin1Char('/')));

        // A file that cannot be written stops the load: an older one is not read instead.
        const QString stale = PastaTemporaria() + QStringLiteral("F_Entidade2.INI");
        QVERIFY(QFile::remove(stale));
        QVERIFY(QDir().mkdir(stale));
        const ScopeExit removeStale([stale] { QDir().rmdir(stale); });
        ativos->setChecked(true);
        QVERIFY_THROWS_EXCEPTION(core::Error, CarregaPreferencias(QStringLiteral("F_Entidade2"), &group));
        QVERIFY(ativos->isChecked());
    }

    void validaInscricaoEstadual()
    {
        QCOMPARE(ValidaInscricaoEstadual(QStringLiteral("ISENTO"), QStringLiteral("PR")), 0);
        QCOMPARE(ValidaInscricaoEstadual(QStringLiteral("isento"), QStringLiteral("PR")), 1);
        // Published example of the Paraná rule.
        QCOMPARE(ValidaInscricaoEstadual(QStringLiteral("123.45678-50"), QStringLiteral("PR")), 0);
        QCOMPARE(ValidaInscricaoEstadual(QStringLiteral("123.45678-51"), QStringLiteral("PR")), 1);

        EnvironmentVariable library("KAVRA_INSCRICAO_ESTADUAL_LIBRARY", QStringLiteral("libnao_existe.so"));
        try {
            ValidaInscricaoEstadual(QStringLiteral("1234567850"), QStringLiteral("PR"));
            QFAIL("no error");
        } catch (const core::Error &e) {
            QCOMPARE(e.message(), QStringLiteral("DllInscE32.Dll Checagem Inscrição Estadual não carregada"));
        }
        library.set(QStringLiteral("libQt6Core.so.6"));
        try {
            ValidaInscricaoEstadual(QStringLiteral("1234567850"), QStringLiteral("PR"));
            QFAIL("no error");
        } catch (const core::Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Entrypoint Download não encontrado em DllInscE32.Dll Checagem Inscrição Estadual"));
        }
    }
};

QTEST_MAIN(CommonRoutinesTest)
#include "tst_common_routines.moc"
