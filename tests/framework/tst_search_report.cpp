// The report pick list (TF_PesquisaGlobal5Report): it opens searched, on the
// active rows of a list with an active flag (inactive rows in red), with
// multiple selection through the SEL column, and answers with a list of
// values, or none; its parameters are reset after every call.
#include "ScreenTest.h"
#include "SearchFixture.h"
#include "TestRegistry.h"
#include "framework/TF_PesquisaGlobal5Report.h"
#include "platform/db/Query.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The field order counts: ativo comes third, so it is grid column 2, the one activeFilter expects
// hidden. Field numbers in the parameters start at 1, grid columns at 0.
QString listWithFlag()
{
    return QStringLiteral("select codigo \"Código\", nome \"Nome\", ativo from kavra.teste_pesquisa order by codigo");
}

// The constant 0 leaves every row unmarked at opening. The mark column takes grid column 0 but no
// field number, so with this list field 1 is still "Código" while its grid column is 1.
QString listWithMarks()
{
    return QStringLiteral("select 0 as sel, codigo \"Código\", nome \"Nome\", ativo from kavra.teste_pesquisa order by codigo");
}

} // namespace

// Each test fills parametrosPesquisa, sets up a ModalDriver and only then calls Open(), which does
// not return until the dialog closes. The driver's callback therefore does the clicking, and
// copies what it sees into locals that are checked afterwards.
class SearchReportTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<TF_PesquisaGlobal5Report> m_dialog;

    // An invalid colour means the model gives no foreground of its own, which is how an active row
    // looks here.
    QColor textColorOf(int row) const
    {
        return m_dialog->DBGrid1->model()->index(row, 0).data(Qt::ForegroundRole).value<QColor>();
    }

private slots:
    void init()
    {
        // This init hides the base one, so the base must be called by name, and first, because the
        // next line needs its database.
        ScreenTest::init();
        createSearchTable(database());
        m_dialog = std::make_unique<TF_PesquisaGlobal5Report>();
    }
    void cleanup()
    {
        // The dialog goes before the base cleans up, the reverse of the order in init.
        m_dialog.reset();
        ScreenTest::cleanup();
    }

    // Active rows first; the boxes choose; neither box is refused. The flag
    // is neither shown nor offered as a column.
    void activeFilter()
    {
        m_dialog->parametrosPesquisa.Sql = listWithFlag();
        // Searching on "Nome" would drop code 5, whose name is null, and the lists below expect it
        // among the inactive rows.
        m_dialog->parametrosPesquisa.DefaultField = 1; // "Código": every row has one
        QStringList opened, both, inactive, neither, offered;
        bool panelShown = false, flagShown = true;
        QColor inactiveColor, activeColor;
        ui::ModalDriver driver([&](QWidget *modal) {
            panelShown = m_dialog->pnlAtivo->isVisible();
            flagShown = !m_dialog->DBGrid1->isColumnHidden(2);
            for (int i = 0; i < m_dialog->ComboBox1->count(); ++i)
                offered << m_dialog->ComboBox1->itemText(i);
            opened = columnTexts(m_dialog->DBGrid1);
            // Only the active box is ticked at opening, so the three clicks go from active to
            // both, then to inactive alone, then try to untick the last one.
            QTest::mouseClick(m_dialog->chkInativos, Qt::LeftButton);
            both = columnTexts(m_dialog->DBGrid1);
            // Both kinds are listed only at this point, in code order: row 0 is code 1, active,
            // and row 2 is code 3, inactive. After the next click the active rows are gone.
            activeColor = textColorOf(0);
            inactiveColor = textColorOf(2);
            QTest::mouseClick(m_dialog->chkAtivos, Qt::LeftButton);
            inactive = columnTexts(m_dialog->DBGrid1);
            QTest::mouseClick(m_dialog->chkInativos, Qt::LeftButton);
            neither = columnTexts(m_dialog->DBGrid1);
            modal->close();
        });
        QVERIFY(!m_dialog->Open().has_value());
        QVERIFY(panelShown);
        QVERIFY(!flagShown);
        QCOMPARE(offered, (QStringList{"Código", "Nome"}));
        QCOMPARE(opened, (QStringList{"1", "2", "4"}));
        QCOMPARE(both, (QStringList{"1", "2", "3", "4", "5"}));
        QVERIFY(!activeColor.isValid());
        QCOMPARE(inactiveColor, QColor(Qt::red));
        QCOMPARE(inactive, (QStringList{"3", "5"}));
        // The refused click leaves the previous list in place, so this equals the inactive list.
        QCOMPARE(neither, (QStringList{"3", "5"}));
        // A single message shows that the three accepted states passed silently.
        QCOMPARE(ui::MessageService::shown().size(), 1);
        QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Information);
        QCOMPARE(ui::MessageService::last().text, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
    }

    // A field whose name only holds the word (INATIVO) is no active flag.
    void onlyAFieldNamedAtivoIsTheFlag()
    {
        // The name contains "ativo" but is not equal to it, so a match on part of the name would
        // show the panel.
        m_dialog->parametrosPesquisa.Sql =
            QStringLiteral("select codigo \"Código\", nome \"Nome\", 0 as inativo from kavra.teste_pesquisa order by codigo");
        bool panelShown = true;
        QStringList opened;
        ui::ModalDriver driver([&](QWidget *modal) {
            panelShown = m_dialog->pnlAtivo->isVisible();
            opened = columnTexts(m_dialog->DBGrid1);
            modal->close();
        });
        m_dialog->Open();
        QVERIFY(!panelShown);
        // Code 3 is inactive and still listed, so no active filter ran. Code 5 is missing for
        // another reason: the default search field is "Nome", and its name is null.
        QCOMPARE(opened, (QStringList{"1", "2", "3", "4"}));
    }

    // Marks through the buttons, then OK: the marked rows' result column.
    void marksChooseRows_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("chosen");
        // The buttons act on the rows listed, and only the active ones are, so codes 3 and 5 never
        // appear in the result.
        QTest::newRow("all") << QStringList{"b_SelecionarTodos"} << QStringList{"1", "2", "4"};
        // OK with nothing marked gives an empty list, which is not the same as no value: the test
        // still requires has_value().
        QTest::newRow("none") << QStringList{"b_SelecionarTodos", "b_DesmarcarTodos"} << QStringList{};
        QTest::newRow("inverted") << QStringList{"b_InverterSelecao"} << QStringList{"1", "2", "4"};
        QTest::newRow("inverted twice") << QStringList{"b_InverterSelecao", "b_InverterSelecao"} << QStringList{};
    }
    void marksChooseRows()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, chosen);
        m_dialog->parametrosPesquisa.Sql = listWithMarks();
        m_dialog->parametrosPesquisa.utilizaMultiplasSelecao = true;
        m_dialog->parametrosPesquisa.DefaultField = 2; // "Nome", SEL not counted
        // Neither expected outcome is PartiallyChecked, so the check below fails if the callback
        // never sets it. The "?" title serves the same purpose.
        Qt::CheckState firstMark = Qt::PartiallyChecked;
        QString checkTitle = QStringLiteral("?");
        ui::ModalDriver driver([&](QWidget *) {
            for (const QString &name : buttons)
                QTest::mouseClick(m_dialog->findChild<QToolButton *>(name), Qt::LeftButton);
            const QAbstractItemModel *model = m_dialog->DBGrid1->model();
            // The mark is read before OK ends the dialog. Row 0 can speak for the whole list
            // because each case marks all rows or none.
            firstMark = model->index(0, 0).data(Qt::CheckStateRole).value<Qt::CheckState>();
            checkTitle = model->headerData(0, Qt::Horizontal).toString();
            QTest::mouseClick(m_dialog->B_OK, Qt::LeftButton);
        });
        const std::optional<QStringList> values = m_dialog->Open();
        QVERIFY(values.has_value());
        QCOMPARE(*values, chosen);
        QCOMPARE(firstMark, chosen.isEmpty() ? Qt::Unchecked : Qt::Checked);
        QCOMPARE(checkTitle, QString());
    }

    // A double click marks its row and accepts; the marks are never written.
    void doubleClickMarksAndAccepts()
    {
        m_dialog->parametrosPesquisa.Sql = listWithMarks();
        m_dialog->parametrosPesquisa.utilizaMultiplasSelecao = true;
        // SEL is not counted here either: 2 is "Nome", though it stands in grid column 2 after the
        // mark and the code.
        m_dialog->parametrosPesquisa.ResultField = 2; // "Nome"
        m_dialog->parametrosPesquisa.DefaultField = 2;
        ui::ModalDriver driver([&](QWidget *) {
            ui::DataGrid *grid = m_dialog->DBGrid1;
            // Row 1 is code 2. Column 1 is "Código", not the check box, so the mark has to come
            // from the double click itself.
            const QRect cell = grid->visualRect(grid->model()->index(1, 1));
            // The view takes a double click on the item it was pressed on.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        });
        const std::optional<QStringList> values = m_dialog->Open();
        QVERIFY(values.has_value());
        // The value is the name although the code cell was clicked: ResultField decides, not the
        // cell. One entry also means no other row was marked.
        QCOMPARE(*values, QStringList{"DAVILA NETO"});
    }

    // One row found is the answer, marked or not; at opening too, unseen.
    void singleRowIsTheAnswer()
    {
        m_dialog->parametrosPesquisa.Sql = listWithMarks();
        m_dialog->parametrosPesquisa.utilizaMultiplasSelecao = true;
        m_dialog->parametrosPesquisa.DefaultField = 2;
        ui::ModalDriver driver([&](QWidget *) {
            QTest::keyClicks(m_dialog->Word_Search, QStringLiteral("neto"));
            // No row is marked and OK is not pressed. The search leaves code 2 alone, and that
            // ends the dialog with its code, since ResultField keeps its default of 1.
            QTest::mouseClick(m_dialog->B_Localiza, Qt::LeftButton);
        });
        std::optional<QStringList> values = m_dialog->Open();
        QVERIFY(driver.ran());
        // A missing list becomes "none", so the comparison fails with a readable text instead of
        // reading an empty optional.
        QCOMPARE(values.value_or(QStringList{"none"}), QStringList{"2"});

        // The shared box keeps its text from call to call.
        m_dialog->Word_Search->clear();
        // The first call reset the parameters, so multiple selection is off again. Without an
        // ativo column there is no active filter, and the inactive code 3 is found.
        m_dialog->parametrosPesquisa.Sql = QStringLiteral("select codigo \"Código\", nome \"Nome\" from kavra.teste_pesquisa where codigo = 3");
        values = m_dialog->Open();
        QCOMPARE(values.value_or(QStringList{"none"}), QStringList{"3"});
        QVERIFY(!m_dialog->isVisible());
    }

    // Cancelled or failed: no list, and the parameters as a reset leaves them.
    void parametersAreResetAfterEveryCall_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::newRow("cancelled") << false;
        QTest::newRow("failed") << true;
    }
    void parametersAreResetAfterEveryCall()
    {
        QFETCH(bool, broken);
        // A reference to the dialog's own parameters, so the checks after Open() read what the
        // reset left there.
        TParametrosPesquisa &p = m_dialog->parametrosPesquisa;
        p.Sql = broken ? QStringLiteral("select nada from kavra.nao_existe") : listWithMarks();
        // The values set here differ from those expected after a reset. ResultField, for example,
        // goes from 3 back to 1, so a field left out of the reset would show.
        p.ResultField = 3;
        p.DefaultField = 1;
        p.DefaultOperator = 1;
        p.nomeCampoAtivo = QStringLiteral("ativo");
        p.utilizaMultiplasSelecao = true;
        // The driver is made only for the cancelled case, the one where a dialog has to be closed.
        // The failed statement is expected to end in an error message.
        std::unique_ptr<ui::ModalDriver> driver;
        if (!broken)
            driver = std::make_unique<ui::ModalDriver>([](QWidget *modal) { modal->close(); });
        QVERIFY(!m_dialog->Open().has_value());
        if (broken) {
            QCOMPARE(ui::MessageService::shown().size(), 1);
            QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Error);
        }
        QVERIFY(p.Sql.isEmpty());
        QCOMPARE(p.ResultField.toInt(), 1);
        QCOMPARE(p.DefaultField.toInt(), 2);
        QCOMPARE(p.DefaultOperator.toInt(), 3);
        QVERIFY(p.nomeCampoAtivo.isEmpty());
        QCOMPARE(p.Style, pgWordSearch);
        QVERIFY(!p.utilizaMultiplasSelecao);
        // The query must be closed on both paths, after a cancel as well as after an error.
        QVERIFY(!m_dialog->Query->active());
    }
};

static RegisterTest<SearchReportTest> registerSearchReport;

#include "tst_search_report.moc"
