// The registry's change history: a window of whole days (a change at 23:59 of
// the final day is listed), one table or all, each change under the entity it
// belongs to, the two refusals, and the search run by leaving "Data Final".
#include "RegistryTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "common/Comum.h"
#include "platform/db/Query.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageService.h"
#include "registry/EntityStatements.h"
#include "registry/TF_Historico_Entidade.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Day first, then month, always in 2025: day(10, 3) is 10 March.
QDate day(int d, int m)
{
    return QDate(2025, m, d);
}

} // namespace

// Most cases put log rows in through the administrator's session, open the window, search and
// compare what rows() gives. The form lives in m_form, which search and rows use without a check,
// so open() has to come first.
class ChangeHistoryTest : public RegistryTest {
    Q_OBJECT

    std::unique_ptr<TF_Historico_Entidade> m_form;

    TF_Historico_Entidade &open()
    {
        m_form = std::make_unique<TF_Historico_Entidade>();
        if (!showActive(m_form.get()))
            qWarning("the history did not become active");
        return *m_form;
    }

    // The values are pasted into the statement as text, so they must not contain a quote. User,
    // old value and new value are the same for each row; cases tell their rows apart by the field
    // name.
    void log(const QString &moment, const QString &table, const QString &key, const QString &field)
    {
        database().execAdmin(QStringLiteral("insert into kavra.parametro_log (data_alteracao, usuario, nome_tabela, chave_tabela,"
                                            " nome_campo, valor_anterior, valor_atual) values (timestamp '%1', 'CADASTRO',"
                                            " '%2', '%3', '%4', 'A', 'B')")
                                 .arg(moment, table, key, field));
    }

    // Sets the three filters and then presses the button. An invalid QDate stands for a date left
    // blank, as refusals uses it. A table name missing from the box would leave it with no
    // selection, because findText gives -1.
    void search(const QDate &from, const QDate &to, const QString &table = QStringLiteral("<<TODAS>>"))
    {
        m_form->cboTabela->setCurrentIndex(m_form->cboTabela->findText(table));
        m_form->dtAlteracaoInicial->setDate(from);
        m_form->dtAlteracaoFinal->setDate(to);
        QTest::mouseClick(m_form->b_executa, Qt::LeftButton);
    }

    // "campo@codigo" of every row listed, newest first.
    QStringList rows()
    {
        QStringList out;
        db::Query &q = *m_form->MainTable;
        // A refused or not yet run search leaves the query closed, which reads as an empty list.
        if (!q.active())
            return out;
        // Reads to the end first, since recordCount counts the rows fetched so far.
        q.fetchAll();
        for (int r = 0; r < q.recordCount(); ++r)
            out << q.valueAt(r, q.fieldIndex(QStringLiteral("NOME_CAMPO"))).toString() + QLatin1Char('@')
                       + q.valueAt(r, q.fieldIndex(QStringLiteral("CODIGO_ENTIDADE"))).toString();
        return out;
    }

private slots:
    // This slot hides the base's cleanup, so it has to call it. The form goes first, before the
    // base cleans up behind it.
    void cleanup()
    {
        m_form.reset();
        RegistryTest::cleanup();
    }

    void opensEmptyOnTheServersDay()
    {
        TF_Historico_Entidade &f = open();
        // Both dates start on the database server's day, which may differ from the workstation's.
        QCOMPARE(f.dtAlteracaoInicial->date(), DataHoraServidor().date());
        QCOMPARE(f.dtAlteracaoFinal->date(), DataHoraServidor().date());
        QCOMPARE(f.cboTabela->currentText(), QStringLiteral("<<TODAS>>"));
        // "<<TODAS>>" and seventeen other entries.
        QCOMPARE(f.cboTabela->count(), 18);
        // Opening the window runs no search; the list stays closed until the user asks.
        QVERIFY(!f.MainTable->active());
        QCOMPARE(QApplication::focusWidget(), f.dtAlteracaoInicial);
        // isHidden tells whether the button itself was hidden, whatever the state of its parents.
        for (QToolButton *b : {f.B_Novo, f.B_Altera, f.B_Exclui, f.B_Filtro, f.B_Print, f.B_Localiza})
            QVERIFY(b->isHidden());
        QVERIFY(!f.B_Sair->isHidden());
    }

    // The expected lists are newest first. For 10 March alone, C3 at 23:59 and C2 at 00:00 are in,
    // while C1, one second before midnight on the 9th, and C4, at 00:00 on the 11th, are out.
    void window_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one day, 23:59 of it included") << day(10, 3) << day(10, 3) << QStringList{"C3@1001", "C2@1001"};
        QTest::newRow("two days") << day(9, 3) << day(10, 3) << QStringList{"C3@1001", "C2@1001", "C1@1001"};
        QTest::newRow("the next day alone") << day(11, 3) << day(11, 3) << QStringList{"C4@1001"};
        QTest::newRow("a day without changes") << day(12, 3) << day(12, 3) << QStringList{};
    }

    void window()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, expected);
        // Four changes to one entity, placed on the two midnights that bound 10 March, so an end
        // taken one step too early or too late changes the list.
        log(QStringLiteral("2025-03-09 23:59:59"), QStringLiteral("KAVRA_VEN.ENTIDADE"), QStringLiteral("1001"), QStringLiteral("C1"));
        log(QStringLiteral("2025-03-10 00:00:00"), QStringLiteral("KAVRA_VEN.ENTIDADE"), QStringLiteral("1001"), QStringLiteral("C2"));
        log(QStringLiteral("2025-03-10 23:59:00"), QStringLiteral("KAVRA_VEN.ENTIDADE"), QStringLiteral("1001"), QStringLiteral("C3"));
        log(QStringLiteral("2025-03-11 00:00:00"), QStringLiteral("KAVRA_VEN.ENTIDADE"), QStringLiteral("1001"), QStringLiteral("C4"));
        open();
        search(from, to);
        // No message means that the dates were accepted and an empty list really is a result.
        QCOMPARE(ui::MessageService::shown().size(), 0);
        QCOMPARE(rows(), expected);
    }

    // One row for dates in the wrong order and two for a missing date; the last two share a
    // message.
    void refusals_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("final before initial") << day(11, 3) << day(10, 3)
                                              << "A data inicial não pode ser maior que a data final.";
        QTest::newRow("no initial") << QDate() << day(10, 3) << "Informe uma data inicial e final.";
        QTest::newRow("no final") << day(10, 3) << QDate() << "Informe uma data inicial e final.";
    }

    void refusals()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, message);
        open();
        search(from, to);
        QCOMPARE(ui::MessageService::shown().size(), 1);
        QCOMPARE(ui::MessageService::last().text, message);
        QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Information);
        // A refusal must stop before the query is opened.
        QVERIFY(!m_form->MainTable->active());
    }

    // Each change under its own entity: the carrier 1004 has the code 4004,
    // and another entity has 1004 as its code and as its customer's code.
    void eachChangeUnderItsEntity()
    {
        // Entity 5000 makes the number 1004 ambiguous: it is this entity's code and its customer's
        // code, and also the id of the carrier whose code is 4004.
        database().execAdmin(QStringLiteral(
            "insert into kavra_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa)"
            " values (5000, 1004, 'J', '11222333000181', 'OUTRA ENTIDADE', 1);"
            "insert into kavra_fin.cliente (codigo_cliente, id_entidade, razao_social) values (1004, 5000, 'OUTRA ENTIDADE')"));
        // This table's key is an entity id, so 1004 leads to the carrier and the row reads F@4004.
        // Taken as a code it would lead to entity 5000 and read F@1004.
        log(QStringLiteral("2025-03-10 08:00:00"), QStringLiteral("KAVRA_RH.FUNCIONARIO"), QStringLiteral("1004"), QStringLiteral("F"));
        // Here the key is the code 4004 itself, which gives the same entity as the row above.
        log(QStringLiteral("2025-03-10 09:00:00"), QStringLiteral("KAVRA_VEN.TRANSPORTADORA"), QStringLiteral("4004"), QStringLiteral("T"));
        // The key is the customer's code, so 1004 leads to entity 5000 and the row reads C@1004.
        log(QStringLiteral("2025-03-10 10:00:00"), QStringLiteral("KAVRA_FIN.CLIENTE"), QStringLiteral("1004"), QStringLiteral("C"));
        log(QStringLiteral("2025-03-10 11:00:00"), QStringLiteral("KAVRA_PEC.PECUARISTA"), QStringLiteral("1005"), QStringLiteral("P"));
        log(QStringLiteral("2025-03-10 12:00:00"), QStringLiteral("KAVRA_MAT.FORNECEDOR"), QStringLiteral("1;2"), QStringLiteral("X"));
        log(QStringLiteral("2025-03-10 13:00:00"), QStringLiteral("KAVRA_FIS.EMPRESA"), QStringLiteral("1001"), QStringLiteral("E"));
        open();
        search(day(10, 3), day(10, 3));
        // Six changes were logged and four are listed: the supplier row with the key "1;2" and the
        // one from KAVRA_FIS.EMPRESA do not appear.
        QCOMPARE(rows(), (QStringList{"P@1005", "C@1004", "T@4004", "F@4004"}));
        search(day(10, 3), day(10, 3), QStringLiteral("KAVRA_FIN.CLIENTE"));
        QCOMPARE(rows(), QStringList{"C@1004"});
    }

    // A change the database logged today, listed by leaving "Data Final".
    void leavingDataFinalSearches()
    {
        // The update is made before the window opens, and the database logs it by itself. The
        // window's default dates, both today, then cover it.
        database().execAdmin(QStringLiteral("update kavra_fin.cliente set fone = '4430259999' where codigo_cliente = 1001"));
        TF_Historico_Entidade &f = open();
        f.dtAlteracaoFinal->setFocus();
        // Moving from the initial to the final date must not search yet; only leaving the final
        // one does.
        QVERIFY(!f.MainTable->active());
        f.cboTabela->setFocus();
        // Waits for the query to open instead of checking once, in case the search runs after the
        // focus event.
        QTRY_VERIFY(f.MainTable->active());
        QVERIFY(rows().contains(QStringLiteral("FONE@1001")));
        // The newest change is the first row, and that is the one fieldByName reads.
        QCOMPARE(f.MainTable->fieldByName(QStringLiteral("NOME_TABELA")).asString(), QStringLiteral("KAVRA_FIN.CLIENTE"));
        QCOMPARE(f.MainTable->fieldByName(QStringLiteral("VALOR_ATUAL")).asString(), QStringLiteral("4430259999"));
    }

    // The window can be read through the log's date index.
    void windowUsesTheDateIndex()
    {
        // Twenty thousand rows one minute apart cover about two weeks of January 2020, far from
        // the day searched. On a nearly empty table the planner would rather read it whole;
        // analyze gives it the statistics that make the index worthwhile.
        database().execAdmin(QStringLiteral(
            "insert into kavra.parametro_log (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo)"
            " select timestamp '2020-01-01' + g * interval '1 minute', 'X', 'KAVRA_VEN.ENTIDADE', '1001', 'N'"
            " from generate_series(1, 20000) g; analyze kavra.parametro_log"));
        QString sql = registry::changeHistoryStatement();
        // The statement goes to explain as plain text, so its parameters are replaced by literals
        // first.
        sql.replace(QStringLiteral(":DATA_ALTERACAO_INICIAL"), QStringLiteral("'2025-03-10'"))
            .replace(QStringLiteral(":DATA_ALTERACAO_FINAL"), QStringLiteral("'2025-03-10'"))
            .replace(QStringLiteral(":NOME_TABELA"), QStringLiteral("'<<TODAS>>'"));
        // In JSON the plan comes back as a single value. The text format gives one row per line,
        // of which a single-value read would see just the first.
        const QString plan = database().valueAdmin(QStringLiteral("explain (format json) ") + sql).toString();
        // The index is looked up by its name anywhere in the plan; on failure the plan itself is
        // printed.
        QVERIFY2(plan.contains(QStringLiteral("parametro_log_data")), qPrintable(plan));
        open();
        // The same day is then searched through the window, which shows that the unmodified
        // statement runs too.
        search(day(10, 3), day(10, 3));
        QVERIFY(m_form->MainTable->active());
    }
};

static RegisterTest<ChangeHistoryTest> registerChangeHistory;

#include "tst_change_history.moc"
