// The registry list's search: every field with every operator (the value is
// bound, numbers and dates compare as the grid shows them), the three case
// choices, values with an apostrophe or shaped like SQL, and values that are
// no number or date.
#include "RegistryTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "registry/TF_Entidade2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Runs searches in the registry list and compares the ids it shows with ids found independently.
// For the full grid of fields and operators, the expected ids come from a condition built here and
// run through idsAdmin; the other tests use fixed ids or row counts. search() works the screen's
// own controls and needs openBrowser() to have been called first, as it goes through m_browser. Id
// lists are sorted on both sides where the order of the grid does not matter.
QList<qlonglong> sorted(QList<qlonglong> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The position in this list is used as the index into ComboBox2, so the order must be that of the
// box's items. The entries from = on are also put into the reference SQL as they stand.
const QStringList operatorNames{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};

enum class Kind { Text, Number, Date };

// Any field not named here counts as text. A new numeric or date field among the search fields has
// to be added, or its reference condition would compare it as text.
Kind kindOf(const QString &field)
{
    if (field == QLatin1String("codigo_entidade") || field == QLatin1String("id_entidade")
        || field == QLatin1String("codigo_antigo"))
        return Kind::Number;
    if (field == QLatin1String("data_validade"))
        return Kind::Date;
    return Kind::Text;
}

} // namespace

class EntitySearchTest : public RegistryTest {
    Q_OBJECT

    void search(const QString &field, const QString &op, QRadioButton *mode, const QString &value)
    {
        TF_Entidade2 &f = *m_browser;
        // findText gives -1 for an unknown field, which would leave the box without a selection.
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(field));
        f.ComboBox2->setCurrentIndex(int(operatorNames.indexOf(op)));
        QTest::mouseClick(mode, Qt::LeftButton);
        f.Word_Search->setFocus();
        // Needed when a test searches twice in the same browser: keyClicks would otherwise add to
        // the previous value.
        f.Word_Search->clear();
        QTest::keyClicks(f.Word_Search, value);
        QTest::keyClick(f.Word_Search, Qt::Key_Return);
    }

    // The row every field of the table is searched by: 1005 with each field filled.
    void fillProbe()
    {
        // Fields that are null in the seeded row get a value here, because the test takes its
        // search text from this row and cannot work with an empty one.
        database().execAdmin(QStringLiteral(
            "update kavra_ven.entidade set fantasia = 'PEREIRA AGRO', e_mail = 'JOAO@PEREIRA.COM.BR',"
            " caixa_postal = '123', fax = '6734219999', observacao = 'CLIENTE DESDE 1990',"
            " data_validade = date '2030-12-31', codigo_antigo = 4321 where id_entidade = 1005"));
    }

private slots:
    void everyFieldWithEveryOperator_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("op");
        // One named row for each pair of field and operator, so a field added to searchFields() is
        // tested without a change here.
        for (const QString &field : TF_Entidade2::searchFields())
            for (const QString &op : operatorNames)
                QTest::newRow(qPrintable(field + QLatin1Char(' ') + op)) << field << op;
    }

    // The screen lists what the same condition, written out here, finds.
    void everyFieldWithEveryOperator()
    {
        QFETCH(QString, field);
        QFETCH(QString, op);
        fillProbe();
        const Kind kind = kindOf(field);
        // The value as text in the form the grid shows: a date becomes 31/12/2030, a number its
        // plain digits. The like conditions below run on this text, not on the raw column.
        const QString column = kind == Kind::Number ? field + QStringLiteral("::text")
                               : kind == Kind::Date ? QStringLiteral("to_char(%1, 'DD/MM/YYYY')").arg(field)
                                                    : field;
        QString shown = database()
                            .valueAdmin(QStringLiteral("select %1 from kavra_ven.entidade where id_entidade = 1005").arg(column))
                            .toString();
        // An empty value would turn the search into a plain listing and prove nothing about the
        // operator.
        QVERIFY(!shown.isEmpty());
        QString value = shown;
        QString pattern;
        QString reference;
        if (op == QLatin1String("Contendo")) {
            // Cuts a piece that fits the operator from the shown text. For 1005, Contendo takes 00
            // and looks for %00%, Iniciado takes 100 and looks for 100%, Finalizado takes 005 and
            // looks for %005. Very short values are used whole so that the piece is never empty.
            value = shown.size() > 2 ? shown.mid(1, shown.size() - 2) : shown;
            pattern = QLatin1Char('%') + value + QLatin1Char('%');
        } else if (op == QLatin1String("Iniciado")) {
            value = shown.left(std::max<qsizetype>(1, shown.size() - 1));
            pattern = value + QLatin1Char('%');
        } else if (op == QLatin1String("Finalizado")) {
            value = shown.size() > 1 ? shown.mid(1) : shown;
            pattern = QLatin1Char('%') + value;
        }
        QVariantList values;
        // A pattern is set for the three text operators only; an empty one means a comparison.
        if (!pattern.isEmpty()) {
            reference = column + QStringLiteral(" like ?");
            values << pattern;
        } else if (kind == Kind::Number) {
            // The cast makes numbers compare by value. As text, 900 would come after 1005.
            reference = field + QLatin1Char(' ') + op + QStringLiteral(" ?::numeric");
            values << value;
        } else if (kind == Kind::Date) {
            // Compared as dates. As DD/MM/YYYY text the day would decide before the year.
            reference = field + QLatin1Char(' ') + op + QStringLiteral(" to_date(?, 'DD/MM/YYYY')");
            values << value;
        } else {
            reference = field + QLatin1Char(' ') + op + QStringLiteral(" ?");
            values << value;
        }
        // The browser lists active entities when it opens, so the reference is limited to them
        // too.
        const QList<qlonglong> expected = idsAdmin(
            QStringLiteral("select id_entidade from kavra_ven.entidade where ativa = 1 and %1").arg(reference), values);
        TF_Entidade2 &f = openBrowser();
        // RadioIdentico leaves the typed text as it is, matching the reference, which does not
        // change case either.
        search(field, op, f.RadioIdentico, value);
        QCOMPARE(ui::MessageService::shown().size(), 0);
        QCOMPARE(sorted(ids(*f.qryEntidades)), sorted(expected));
        // Guards against two empty lists that agree. Only these two operators are asked: < or <>
        // rightly leave out the row the value came from.
        if (op == QLatin1String("=") || op == QLatin1String("Contendo"))
            QVERIFY(ids(*f.qryEntidades).contains(1005));
    }

    void caseChoicesAndQuotes_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QList<qlonglong>>("expected");
        using L = QList<qlonglong>;
        QTest::newRow("capitals") << "nome" << "Contendo" << "RadioMaiuscula" << "boa safra" << L{1001};
        QTest::newRow("as typed, stored in capitals") << "nome" << "Contendo" << "RadioIdentico" << "boa safra" << L{};
        QTest::newRow("small letters") << "e_mail" << "Contendo" << "RadioMinuscula" << "BOASAFRA" << L{1001};
        QTest::newRow("apostrophe") << "nome" << "Contendo" << "RadioMaiuscula" << "d'avila" << L{1013};
        QTest::newRow("apostrophe, equal") << "fantasia" << "=" << "RadioIdentico" << "D'AVILA" << L{1013};
        // Bound as a value, this is just a name nobody has. Pasted into the statement, its OR
        // would be true for every row.
        QTest::newRow("shaped like SQL") << "nome" << "=" << "RadioIdentico" << "x' OR '1'='1" << L{};
        QTest::newRow("shaped like SQL, contains") << "nome" << "Contendo" << "RadioIdentico" << "%' OR 1=1 --" << L{};
        // The blanks around the number must be dropped before it is converted.
        QTest::newRow("the locator's search") << "id_entidade" << "=" << "RadioMaiuscula" << " 1004 " << L{1004};
        QTest::newRow("code contains") << "codigo_entidade" << "Contendo" << "RadioMaiuscula" << "400" << L{1004};
        // By value, 300 is not above 2000; compared as text it would be, because 3 sorts after 2.
        QTest::newRow("code above, by value") << "codigo_entidade" << ">" << "RadioMaiuscula" << "2000" << L{1004, 1008};
    }

    void caseChoicesAndQuotes()
    {
        QFETCH(QString, field);
        QFETCH(QString, op);
        QFETCH(QString, mode);
        QFETCH(QString, value);
        QFETCH(QList<qlonglong>, expected);
        TF_Entidade2 &f = openBrowser();
        search(field, op, f.findChild<QRadioButton *>(mode), value);
        QCOMPARE(ui::MessageService::shown().size(), 0);
        QCOMPARE(sorted(ids(*f.qryEntidades)), sorted(expected));
        // The typed text is never part of the statement.
        QVERIFY(!f.qryEntidades->sql().join(QLatin1Char('\n')).contains(value.trimmed()));
    }

    void searchKeepsTheRoleFilter()
    {
        TF_Entidade2 &f = openBrowser();
        // The role filter is set before the search. 1002 must then be absent from the result,
        // which shows that the search adds to the filter and does not replace it.
        QTest::mouseClick(f.findChild<QCheckBox *>(QStringLiteral("CheckBox7")), Qt::LeftButton);
        search(QStringLiteral("nome"), QStringLiteral("Contendo"), f.RadioMaiuscula, QStringLiteral("LTDA"));
        const QList<qlonglong> shown = ids(*f.qryEntidades);
        QVERIFY(shown.contains(1004));
        QVERIFY(!shown.contains(1002));
        QTest::mouseClick(f.rbInativas, Qt::LeftButton);
        QVERIFY(!ids(*f.qryEntidades).contains(1004)); // the search stays, the state changes
    }

    void valuesThatAreNoNumberOrDate_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("number") << "id_entidade" << "abc" << "Número Inválido!";
        // The form DD/MM/YYYY is right, but February has no 31st day, so a check of the pattern
        // alone would not be enough.
        QTest::newRow("date") << "data_validade" << "31/02/2030" << "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
    }

    void valuesThatAreNoNumberOrDate()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        TF_Entidade2 &f = openBrowser();
        // The row count before the refused search. Afterwards the dataset must still be open with
        // as many rows: a bad value leaves the list alone.
        const int rows = f.qryEntidades->recordCount();
        search(field, QStringLiteral("="), f.RadioMaiuscula, value);
        QCOMPARE(ui::MessageService::last().text, message);
        QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Error);
        QVERIFY(f.qryEntidades->active());
        QCOMPARE(f.qryEntidades->recordCount(), rows);
    }

    void emptyValueListsTheRoleFilterAlone()
    {
        TF_Entidade2 &f = openBrowser();
        search(QStringLiteral("nome"), QStringLiteral("Contendo"), f.RadioMaiuscula, QStringLiteral("BOA SAFRA"));
        // Narrows the list to one row first, so that the long list after the empty search can only
        // come from dropping the condition.
        QCOMPARE(ids(*f.qryEntidades), QList<qlonglong>{1001});
        search(QStringLiteral("nome"), QStringLiteral("Contendo"), f.RadioMaiuscula, QString());
        QVERIFY(ids(*f.qryEntidades).size() > 10);
    }
};

static RegisterTest<EntitySearchTest> registerEntitySearch;

#include "tst_entity_search.moc"
