// Editors bound to fields, driven as a user drives them: typing puts the
// record into edit state, leaving the editor writes the value and runs its
// exit handler once.
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBLookupComboBox.h"
#include "platform/ui/DBMemo.h"
#include "platform/db/Query.h"
#include "platform/db/TempQuery.h"
#include "platform/db/UpdateSql.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/MessageService.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace db;
using core::Abort;
using core::Error;

// The update statements of the test table.
struct CadastroUpdate {
    UpdateSql update;
    explicit CadastroUpdate(Query &query)
    {
        update.setModifySql(QStringLiteral("update kavra.teste_cadastro set nome = :nome, valor = :valor, ativo = :ativo,"
                                           " codigo_empresa = :codigo_empresa, obs = :obs where id = :OLD_id"));
        query.setUpdateObject(&update);
    }
};

class FieldLinkTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<QWidget> m_form;
    ui::DBEdit *m_nome = nullptr;
    ui::DBEdit *m_valor = nullptr;
    ui::DBCheckBox *m_ativo = nullptr;
    ui::DBLookupComboBox *m_empresa = nullptr;
    ui::DBMemo *m_obs = nullptr;
    std::unique_ptr<Query> m_query;
    std::unique_ptr<TempQuery> m_empresas;
    std::unique_ptr<DataSource> m_source;
    int m_exits = 0;

private slots:
    void init()
    {
        ScreenTest::init();
        database().execAdmin(QStringLiteral(
            "create table kavra.teste_cadastro (id numeric primary key, nome varchar(40), valor numeric(12,2),"
            " ativo varchar(1), codigo_empresa numeric(6), obs varchar(400));"
            "insert into kavra.teste_cadastro values (1, 'Fazenda Boa Vista', 1234.5, 'S', 1, 'linha 1'),"
            " (2, 'Sítio Alegre', null, 'N', 2, null);"
            "grant all on kavra.teste_cadastro to kavra_user"));

        m_query = std::make_unique<Query>();
        m_query->setSql(QStringLiteral("select * from kavra.teste_cadastro order by id"));
        m_query->setCachedUpdates(true);
        m_query->open();
        m_query->fieldByName(QStringLiteral("valor")).setDisplayFormat(QStringLiteral(",0.00"));
        m_empresas = std::make_unique<TempQuery>(QStringLiteral("select codigo_empresa, nome_fantasia from kavra_fis.empresa order by 1"));
        m_empresas->open();
        m_source = std::make_unique<DataSource>(nullptr, m_query.get());

        m_form = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_form.get());
        layout->addWidget(m_nome = new ui::DBEdit);
        layout->addWidget(m_valor = new ui::DBEdit);
        layout->addWidget(m_ativo = new ui::DBCheckBox(QStringLiteral("Ativo")));
        layout->addWidget(m_empresa = new ui::DBLookupComboBox);
        layout->addWidget(m_obs = new ui::DBMemo);
        m_exits = 0;
        m_nome->setDataSource(m_source.get(), QStringLiteral("NOME"));
        m_nome->setOnExit([this] { ++m_exits; });
        m_valor->setDataSource(m_source.get(), QStringLiteral("valor"));
        m_ativo->setValues(QStringLiteral("S"), QStringLiteral("N"));
        m_ativo->setDataSource(m_source.get(), QStringLiteral("ativo"));
        m_empresa->setList(m_empresas.get(), QStringLiteral("codigo_empresa"), QStringLiteral("nome_fantasia"));
        m_empresa->setDataSource(m_source.get(), QStringLiteral("codigo_empresa"));
        m_obs->setDataSource(m_source.get(), QStringLiteral("obs"));
        QVERIFY(showActive(m_form.get()));
    }
    void cleanup()
    {
        m_form.reset();
        m_source.reset();
        m_query.reset();
        m_empresas.reset();
        ScreenTest::cleanup();
    }

    void editorsShowTheCurrentRecord()
    {
        QCOMPARE(m_nome->text(), QStringLiteral("Fazenda Boa Vista"));
        QCOMPARE(m_valor->text(), QStringLiteral("1.234,50"));
        QVERIFY(m_ativo->isChecked());
        QCOMPARE(m_empresa->currentText(), QStringLiteral("Vale Verde"));
        QCOMPARE(m_obs->toPlainText(), QStringLiteral("linha 1"));
        m_query->next();
        QCOMPARE(m_nome->text(), QStringLiteral("Sítio Alegre"));
        QCOMPARE(m_valor->text(), QString());
        QVERIFY(!m_ativo->isChecked());
        QCOMPARE(m_empresa->currentText(), QStringLiteral("Vale Verde Insumos"));
    }

    void typingEditsAndLeavingWritesOnce()
    {
        m_nome->setFocus();
        QCOMPARE(m_query->state(), DataSetState::Browse);
        QTest::keyClick(m_nome, Qt::Key_End);
        QTest::keyClicks(m_nome, QStringLiteral(" II"));
        QCOMPARE(m_query->state(), DataSetState::Edit);
        QCOMPARE(m_query->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Fazenda Boa Vista"));
        m_valor->setFocus();
        QCOMPARE(m_query->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Fazenda Boa Vista II"));
        QCOMPARE(m_exits, 1);

        // The number typed the Brazilian way is stored as a number.
        m_valor->selectAll();
        QTest::keyClicks(m_valor, QStringLiteral("99,75"));
        m_nome->setFocus();
        QCOMPARE(m_query->fieldByName(QStringLiteral("valor")).asFloat(), 99.75);
        QCOMPARE(m_valor->text(), QStringLiteral("99,75"));
        QCOMPARE(m_exits, 1);

        // Clearing the text stores null.
        m_valor->setFocus();
        m_valor->selectAll();
        QTest::keyClick(m_valor, Qt::Key_Delete);
        m_nome->setFocus();
        QVERIFY(m_query->fieldByName(QStringLiteral("valor")).isNull());
    }

    // Typing into an empty list starts a new record, which keeps what was
    // typed from the first key on (the new record's own values do not
    // overwrite the editor).
    void typingIntoAnEmptyListStartsARecordWithTheWholeText()
    {
        m_query->close();
        m_query->setSql(QStringLiteral("select * from kavra.teste_cadastro where id = 0"));
        m_query->open();
        QVERIFY(m_query->isEmpty());
        m_nome->setFocus();
        QTest::keyClicks(m_nome, QStringLiteral("Nova"));
        QCOMPARE(m_query->state(), DataSetState::Insert);
        QCOMPARE(m_nome->text(), QStringLiteral("Nova"));
        m_valor->setFocus();
        QCOMPARE(m_query->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Nova"));
        QCOMPARE(m_exits, 1);
        // A check box clicked on an empty list is kept checked the same way.
        m_query->cancel();
        QVERIFY(m_query->isEmpty());
        QTest::mouseClick(m_ativo, Qt::LeftButton, {}, QPoint(8, m_ativo->height() / 2));
        QCOMPARE(m_query->state(), DataSetState::Insert);
        QVERIFY(m_ativo->isChecked());
        QCOMPARE(m_query->fieldByName(QStringLiteral("ativo")).asString(), QStringLiteral("S"));
    }

    void aSaveTakesTheTextBeingTyped()
    {
        m_nome->setFocus();
        m_nome->selectAll();
        QTest::keyClicks(m_nome, QStringLiteral("Fazenda Nova"));
        m_query->post(); // Ctrl+S: the focus stays in the editor
        QCOMPARE(m_query->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Fazenda Nova"));
        QCOMPARE(m_query->state(), DataSetState::Browse);
        m_valor->setFocus(); // leaving afterwards writes nothing more and fails nothing
        QCOMPARE(m_query->state(), DataSetState::Browse);
        QCOMPARE(m_exits, 1);
    }

    void checkBoxAndComboWriteTheirStoredValues()
    {
        QTest::mouseClick(m_ativo, Qt::LeftButton, {}, QPoint(6, m_ativo->height() / 2));
        QCOMPARE(m_query->state(), DataSetState::Edit);
        QCOMPARE(m_query->fieldByName(QStringLiteral("ativo")).asString(), QStringLiteral("N"));
        m_empresa->setFocus();
        QTest::keyClick(m_empresa, Qt::Key_Down);
        QCOMPARE(m_query->fieldByName(QStringLiteral("codigo_empresa")).asInteger(), 2);
        m_query->post();
        QCOMPARE(m_query->updateStatus(), UpdateStatus::Modified);
    }

    void aSourceWithoutAutoEditKeepsTheRecord()
    {
        m_source->setAutoEdit(false);
        m_nome->setFocus();
        QTest::keyClicks(m_nome, QStringLiteral("x"));
        QCOMPARE(m_query->state(), DataSetState::Browse);
        QCOMPARE(m_nome->text(), QStringLiteral("Fazenda Boa Vista"));
        m_valor->setFocus();
        QCOMPARE(m_query->fieldByName(QStringLiteral("nome")).asString(), QStringLiteral("Fazenda Boa Vista"));
    }

    // Ctrl+S while a refused value is typed: the field's message, nothing
    // written, the typed text still there to be corrected.
    void aRefusedValueSavedByShortcutWritesNothing()
    {
        CadastroUpdate update(*m_query);
        auto *save = new QAction(m_form.get());
        save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        m_form->addAction(save);
        ui::connectGuarded(save, &QAction::triggered, m_form.get(), [this] {
            m_query->post();
            m_query->applyUpdates();
        });

        m_valor->setFocus();
        m_valor->selectAll();
        QTest::keyClicks(m_valor, QStringLiteral("abc"));
        QTest::keyClick(m_valor, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(ui::MessageService::last().text, QStringLiteral("'abc' não é um número válido para o campo 'valor'."));
        QCOMPARE(m_query->state(), DataSetState::Edit);
        QCOMPARE(m_valor->text(), QStringLiteral("abc"));
        QVERIFY(m_valor->isEnabled() && !m_valor->isReadOnly());
        QCOMPARE(database().valueAdmin(QStringLiteral("select valor::text from kavra.teste_cadastro where id = 1")).toString(),
                 QStringLiteral("1234.50"));

        m_valor->selectAll();
        QTest::keyClicks(m_valor, QStringLiteral("10,5"));
        QTest::keyClick(m_valor, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_query->state(), DataSetState::Browse);
        QCOMPARE(database().valueAdmin(QStringLiteral("select valor::text from kavra.teste_cadastro where id = 1")).toString(),
                 QStringLiteral("10.50"));
    }
};

QTEST_MAIN(FieldLinkTest)
#include "tst_field_link.moc"
