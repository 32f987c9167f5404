// The price-table types as a clerk keeps them: the list with its flags as
// "Sim"/"Não", a new type with its starting flags, a change shown in the list
// at once, the columns the screen does not edit left as they are, view-only
// under the update restriction, deleting, an empty description refused, and
// printing.
#include "RecordForms.h"
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "platform/db/Query.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBText.h"
#include "platform/ui/MessageService.h"
#include "tables/TF_Tipo_Tabela.h"
#include "tables/TF_Tipo_Tabela_Detalhe.h"

#include <QHeaderView>
#include <QToolButton>

#include <memory>

using namespace tables_test;

namespace {

using Form = TF_Tipo_Tabela_Detalhe;

// The grid's columns, hidden one included.
enum Column { Codigo, Descricao, Confirmar, Permissao, Alteracao, Custo, Venda };

} // namespace

class TipoTabelaTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<TF_Tipo_Tabela> m_list;
    int m_opens = 0;

    // Every column, nulls as "null"; empty when there is no such type.
    QString stored(int id)
    {
        return database()
            .valueAdmin(QStringLiteral("select concat_ws('|', id_tipo_tabela, descricao, necessita_aprovacao,"
                                       " necessita_permissao, coalesce(id_tipo_alcada::text, 'null'),"
                                       " permitir_alterar_preco, tabela_custo, tabela_venda, campanha_venda)"
                                       " from kavra_ven.tipo_tabela where id_tipo_tabela = ?"),
                        {id})
            .toString();
    }

    void showList()
    {
        m_list = std::make_unique<TF_Tipo_Tabela>();
        m_list->Q_Tipo_Tabela->afterOpen = [this](db::Query &) { ++m_opens; };
        QVERIFY(showActive(m_list.get()));
        QVERIFY(m_opens > 0);
        m_opens = 0; // from here on, each time the list is read again
    }

    void select(int id)
    {
        QVERIFY(m_list->Q_Tipo_Tabela->locate(QStringLiteral("ID_TIPO_TABELA"), id));
    }

    // What the grid shows in the row of the type, column by column.
    QStringList rowShown(int id)
    {
        ui::DataGrid *grid = m_list->DBGrid1;
        const int row = rowOf(grid, QString::number(id));
        QStringList texts;
        for (int column = 0; row >= 0 && column < grid->model()->columnCount(); ++column)
            texts << grid->model()->index(row, column).data().toString();
        return texts;
    }

    static bool save(Form *form)
    {
        QTest::mouseClick(form->B_Grava, Qt::LeftButton);
        return !form->isVisible();
    }

private slots:
    void init()
    {
        ScreenTest::init();
        showList();
    }

    void cleanup()
    {
        m_list.reset();
        ScreenTest::cleanup();
    }

    void listShowsTheFlags()
    {
        QCOMPARE(m_list->windowTitle(), QStringLiteral("Tipos Tabela"));
        ui::DataGrid *grid = m_list->DBGrid1;
        QStringList titles;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            titles << grid->model()->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"Código", "Descrição", "Necessita Aprovação", "Necessita Permissão",
                                      "Permite Alterar Preço", "Tabela Custo", "Tabela Venda"}));
        QVERIFY(grid->isColumnHidden(Permissao));
        QVERIFY(!grid->isColumnHidden(Confirmar));
        QCOMPARE(grid->model()->index(0, Confirmar).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter,
                 int(Qt::AlignHCenter));
        QCOMPARE(rowShown(1), (QStringList{"1", "TABELA PADRÃO", "Não", "Não", "Sim", "Não", "Sim"}));
        QCOMPARE(rowShown(2), (QStringList{"2", "TABELA PROMOCIONAL", "Sim", "Sim", "Não", "Não", "Sim"}));
        QCOMPARE(rowShown(3), (QStringList{"3", "TABELA DE CUSTO", "Não", "Não", "Sim", "Sim", "Não"}));
    }

    // A new type starts with the price box and "Tabela de Venda" ticked and
    // takes its number from the sequence; the list shows it without being
    // read again.
    void newType()
    {
        QList<bool> ticked;
        QString number;
        QVERIFY(openWith<Form>(m_list->B_Novo, [&](Form *form) {
            QCOMPARE(form->windowTitle(), QStringLiteral("Detalhes Tipo Tabela"));
            QCOMPARE(form->focusWidget(), form->DBEdit1);
            QCOMPARE(form->DBCheckBox2->text(),
                     QStringLiteral("Desabilitar Visualização do Preço de Tabela na Digitação do Pedido"));
            number = form->DBText1->text();
            for (ui::DBCheckBox *box : {form->DBCheckBox1, form->DBCheckBox2, form->chk_tabelaCusto,
                                        form->ckbCampanhaVenda, form->ckbTabelaVenda})
                ticked << box->isChecked();
            QTest::keyClicks(form->DBEdit1, QStringLiteral("TABELA SAFRA"));
            tick(form->chk_tabelaCusto);
            QVERIFY(save(form));
        }));
        QCOMPARE(number, QStringLiteral("100"));
        QCOMPARE(ticked, (QList<bool>{false, true, false, false, true}));
        QCOMPARE(stored(100), QStringLiteral("100|TABELA SAFRA|0|0|null|1|1|1|0"));
        QCOMPARE(rowShown(100), (QStringList{"100", "TABELA SAFRA", "Não", "Não", "Sim", "Sim", "Sim"}));
        QCOMPARE(m_opens, 0);
    }

    // Each box stores 1 or 0 in its own column, and the list follows at once.
    void flagsChanged()
    {
        select(2);
        QVERIFY(openWith<Form>(m_list->B_Altera, [&](Form *form) {
            QVERIFY(form->DBCheckBox1->isChecked());
            QVERIFY(form->ckbCampanhaVenda->isChecked());
            QVERIFY(!form->DBCheckBox2->isChecked());
            for (ui::DBCheckBox *box : {form->DBCheckBox1, form->DBCheckBox2, form->chk_tabelaCusto,
                                        form->ckbCampanhaVenda, form->ckbTabelaVenda})
                tick(box);
            QVERIFY(save(form));
        }));
        QCOMPARE(stored(2), QStringLiteral("2|TABELA PROMOCIONAL|0|1|1|1|1|0|0"));
        QCOMPARE(rowShown(2), (QStringList{"2", "TABELA PROMOCIONAL", "Não", "Sim", "Sim", "Sim", "Não"}));
        QCOMPARE(m_opens, 0);
    }

    // The permission flag and the approval tier are not the screen's: a
    // change of the description leaves them as they are in the table, also
    // when another session changed them after the list was read.
    void uneditedColumnsKept()
    {
        database().execAdmin(QStringLiteral(
            "update kavra_ven.tipo_tabela set necessita_permissao = 0, id_tipo_alcada = 2 where id_tipo_tabela = 2"));
        select(2);
        QVERIFY(openWith<Form>(m_list->B_Altera, [&](Form *form) {
            type(form->DBEdit1, QStringLiteral("TABELA PROMOCIONAL DE INVERNO"));
            QVERIFY(save(form));
        }));
        QCOMPARE(stored(2), QStringLiteral("2|TABELA PROMOCIONAL DE INVERNO|1|0|2|0|0|1|1"));
    }

    // A double click on a row opens it as "&Altera" does.
    void doubleClickOpensTheRow()
    {
        ui::DataGrid *grid = m_list->DBGrid1;
        const QRect cell = grid->visualRect(grid->model()->index(rowOf(grid, QStringLiteral("3")), Descricao));
        QString shown;
        ui::ModalDriver driver([&](QWidget *modal) {
            shown = qobject_cast<Form *>(modal)->DBEdit1->text();
            modal->close();
        });
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(driver.ran());
        QCOMPARE(shown, QStringLiteral("TABELA DE CUSTO"));
    }

    // Without update rights the record form only shows.
    void viewOnly()
    {
        setRestrictions(false, true, false);
        showList();
        QCOMPARE(m_list->B_Altera->text(), QStringLiteral("&Visualiza"));
        select(3);
        QVERIFY(openWith<Form>(m_list->B_Altera, [&](Form *form) {
            QCOMPARE(form->DBText1->text(), QStringLiteral("3"));
            QCOMPARE(form->DBEdit1->text(), QStringLiteral("TABELA DE CUSTO"));
            QVERIFY(form->chk_tabelaCusto->isChecked());
            QVERIFY(!form->B_Grava->isEnabled());
            // What is ticked here never reaches the table.
            tick(form->chk_tabelaCusto);
            form->close(); // nothing asked
            QVERIFY(!form->isVisible());
        }));
        QCOMPARE(stored(3), QStringLiteral("3|TABELA DE CUSTO|0|0|null|1|1|0|0"));
    }

    void deleting_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("confirmed") << true;
        QTest::newRow("refused") << false;
    }

    void deleting()
    {
        QFETCH(bool, yes);
        select(3);
        ui::MessageService::queueAnswer(yes ? ui::Answer::Yes : ui::Answer::No);
        QTest::mouseClick(m_list->B_Exclui, Qt::LeftButton);
        QCOMPARE(ui::MessageService::last().text, QStringLiteral("Deseja excluir registro?"));
        QCOMPARE(stored(3).isEmpty(), yes);
        QCOMPARE(rowShown(3).isEmpty(), yes);
    }

    // A type needs a description: refused by the database, the form stays
    // open, and the description typed then saves it.
    void descriptionRequired()
    {
        bool firstClosed = true;
        QVERIFY(openWith<Form>(m_list->B_Novo, [&](Form *form) {
            firstClosed = save(form);
            QTest::keyClicks(form->DBEdit1, QStringLiteral("TABELA EXPORTAÇÃO"));
            QVERIFY(save(form));
        }));
        QVERIFY(!firstClosed);
        const ui::ShownMessage refusal = ui::MessageService::shown().first();
        QCOMPARE(refusal.style, ui::ShownMessage::Style::ErrorForm);
        QCOMPARE(refusal.text, QStringLiteral("O campo DESCRICAO é de preenchimento obrigatório."));
        QCOMPARE(stored(100), QStringLiteral("100|TABELA EXPORTAÇÃO|0|0|null|1|0|1|0"));
    }

    void printing()
    {
        QTest::mouseClick(m_list->B_Print, Qt::LeftButton);
        const QList<report::CapturedReport> reports = report::ReportOutput::captured();
        QCOMPARE(reports.size(), 1);
        const report::ReportPage &page = reports[0].document.pages.first();
        QStringList titles;
        for (const report::PlacedItem *item : page.findAll(QStringLiteral("QRLabel1")))
            titles << item->text;
        QCOMPARE(titles, QStringList{"Listagem Tipos Tabela"});
        QVERIFY(page.findAll(QStringLiteral("Titulo_PERMISSAO")).isEmpty());
        QCOMPARE(page.findAll(QStringLiteral("Titulo_CONFIRMAR")).size(), 1);
    }
};

static RegisterTest<TipoTabelaTest> registerTipoTabela;

#include "tst_tipo_tabela.moc"
