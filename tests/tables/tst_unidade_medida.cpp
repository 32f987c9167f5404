// The units of measure as a clerk keeps them: a new unit, a change, the tie
// to a CT-e unit (typed, picked from the tax authority's list, refused when
// another unit holds it, kept through a rename, cleared), view-only under the
// update restriction, deleting, the database's refusals shown on the record
// form, and printing.
#include "RecordForms.h"
#include "ScreenTest.h"
#include "TestDatabase.h"
#include "TestRegistry.h"

#include "framework/TF_PesquisaGlobal5.h"
#include "platform/db/Query.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBRadioGroup.h"
#include "platform/ui/DBText.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ModalDriver.h"
#include "tables/TF_Unidade_Medida.h"
#include "tables/TF_Unidade_Medida_Detalhe.h"

#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

using namespace tables_test;

namespace {

using Form = TF_Unidade_Medida_Detalhe;

const QString tieRefusal = QStringLiteral(
    "Operação Não Permitida! A Unidade de Medida \"%1\" já está vinculada a esta Unidade de Medida CTe.\r\n"
    "Somente é permitido vincular a Unidade de Medida de CTe a apenas uma Unidade de Medida!");

} // namespace

class UnidadeMedidaTest : public ScreenTest {
    Q_OBJECT

    std::unique_ptr<TF_Unidade_Medida> m_list;

    // code|description|factor|CT-e unit, nulls as "null"; empty when there is no such unit.
    QString stored(const QString &code)
    {
        return database()
            .valueAdmin(QStringLiteral("select concat_ws('|', codigo_unidade_medida, descricao, fator,"
                                       " coalesce(unidade_medida_cte, 'null')) from kavra_mat.unidade_medida"
                                       " where codigo_unidade_medida = ?"),
                        {code})
            .toString();
    }

    void showList()
    {
        m_list = std::make_unique<TF_Unidade_Medida>();
        QVERIFY(showActive(m_list.get()));
    }

    void select(const QString &code)
    {
        QVERIFY2(m_list->Query1->locate(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), code), qPrintable(code));
    }

    // Saves with "&Grava"; true when the form closed.
    static bool save(Form *form)
    {
        QTest::mouseClick(form->B_Grava, Qt::LeftButton);
        return !form->isVisible();
    }

    // Leaves the form open after a refused save without keeping its changes.
    static void giveUp(Form *form)
    {
        ui::MessageService::queueAnswer(ui::Answer::No);
        form->close();
    }

private slots:
    void init()
    {
        ScreenTest::init();
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
        showList();
    }

    void cleanup()
    {
        m_list.reset();
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
        ScreenTest::cleanup();
    }

    void listShowsTheUnits()
    {
        QCOMPARE(m_list->windowTitle(), QStringLiteral("Unidade de Medida"));
        ui::DataGrid *grid = m_list->DBGrid1;
        QCOMPARE(grid->model()->columnCount(), 2);
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Sigla"));
        QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
        QStringList codes = columnTexts(grid, 0);
        codes.sort();
        QCOMPARE(codes, (QStringList{"CB", "CX", "HA", "KG", "L", "M3", "PC", "SC", "TON", "UN"}));
        QCOMPARE(grid->model()->index(rowOf(grid, QStringLiteral("M3")), 1).data().toString(),
                 QStringLiteral("METRO CÚBICO"));
    }

    // A new unit starts as "Decimal"; typed letters become capitals; leaving
    // the CT-e box shows the CT-e unit's description.
    void newUnit()
    {
        QString description;
        QVERIFY(openWith<Form>(m_list->B_Novo, [&](Form *form) {
            QCOMPARE(form->windowTitle(), QStringLiteral("Detalhe de Unidade de Medida"));
            QCOMPARE(form->focusWidget(), form->DBEdit2);
            QCOMPARE(form->cxDBRadioGroup1->title(), QStringLiteral("Fator"));
            QCOMPARE(form->cxDBRadioGroup1->button(1)->text(), QStringLiteral("Decimal"));
            QVERIFY(form->cxDBRadioGroup1->button(1)->isChecked());
            QTest::keyClicks(form->DBEdit2, QStringLiteral("gl"));
            QCOMPARE(form->DBEdit2->text(), QStringLiteral("GL"));
            type(form->DBEdit3, QStringLiteral("GALÃO"));
            tick(form->cxDBRadioGroup1->button(0));
            type(form->DBUnidMedCte, QStringLiteral("05"));
            QTest::keyClick(form->DBUnidMedCte, Qt::Key_Tab);
            description = form->DBText1->text();
            QVERIFY(save(form));
        }));
        QCOMPARE(description, QStringLiteral("MMBTU"));
        QCOMPARE(stored(QStringLiteral("GL")), QStringLiteral("GL|GALÃO|I|05"));
        QVERIFY(rowOf(m_list->DBGrid1, QStringLiteral("GL")) >= 0);
    }

    // An abbreviation that reaches the record in small letters is saved in
    // capitals, with the factor a new unit starts with.
    void abbreviationSavedInCapitals()
    {
        QVERIFY(openWith<Form>(m_list->B_Novo, [&](Form *form) {
            m_list->Query1->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).setAsString(QStringLiteral("fd"));
            m_list->Query1->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("FARDO"));
            QVERIFY(save(form));
        }));
        QCOMPARE(stored(QStringLiteral("FD")), QStringLiteral("FD|FARDO|D|null"));
        QVERIFY(stored(QStringLiteral("fd")).isEmpty());
    }

    // One CT-e unit, one unit of measure.
    void tie_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("code");     // typed over the abbreviation; empty: left
        QTest::addColumn<QString>("cte");      // typed into the CT-e box; "-": left, "": cleared
        QTest::addColumn<QString>("refusal");  // the unit named by the refusal; empty: saved
        QTest::addColumn<QString>("expected"); // stored under the final code
        QTest::newRow("another unit's CT-e unit") << "PC" << "" << "03" << "UN-UNIDADE" << "PC|PEÇA|I|null";
        QTest::newRow("a free CT-e unit") << "PC" << "" << "05" << "" << "PC|PEÇA|I|05";
        QTest::newRow("its own CT-e unit again") << "KG" << "" << "01" << "" << "KG|QUILOGRAMA|D|01";
        QTest::newRow("renamed, it keeps its tie") << "KG" << "KGS" << "-" << "" << "KGS|QUILOGRAMA|D|01";
        QTest::newRow("renamed onto another's CT-e unit") << "KG" << "KGS" << "02" << "TON-TONELADA"
                                                          << "KG|QUILOGRAMA|D|01";
        QTest::newRow("the CT-e box cleared") << "UN" << "" << "" << "" << "UN|UNIDADE|I|null";
    }

    void tie()
    {
        QFETCH(QString, unit);
        QFETCH(QString, code);
        QFETCH(QString, cte);
        QFETCH(QString, refusal);
        QFETCH(QString, expected);
        select(unit);
        bool closed = false;
        QString description;
        QVERIFY(openWith<Form>(m_list->B_Altera, [&](Form *form) {
            if (!code.isEmpty())
                type(form->DBEdit2, code);
            if (cte != QLatin1String("-")) {
                type(form->DBUnidMedCte, cte);
                QTest::keyClick(form->DBUnidMedCte, Qt::Key_Tab);
            }
            description = form->DBText1->text();
            closed = save(form);
            if (!closed)
                giveUp(form);
        }));
        QCOMPARE(closed, refusal.isEmpty());
        if (refusal.isEmpty()) {
            QVERIFY(ui::MessageService::shown().isEmpty());
        } else {
            const ui::ShownMessage shown = ui::MessageService::shown().first();
            QCOMPARE(shown.kind, ui::MessageKind::Warning);
            QCOMPARE(shown.text, tieRefusal.arg(refusal));
        }
        QCOMPARE(stored(expected.section(QLatin1Char('|'), 0, 0)), expected);
        if (cte.isEmpty())
            QCOMPARE(description, QString());
    }

    // Two sessions at once: the other one ties the CT-e unit after this
    // one's check; the table's key refuses the save with the same message.
    void tieTakenMeanwhile()
    {
        select(QStringLiteral("PC"));
        m_list->Query1->afterPost = [this](db::Query &) {
            database().execAdmin(QStringLiteral(
                "update kavra_mat.unidade_medida set unidade_medida_cte = '05' where codigo_unidade_medida = 'CX'"));
        };
        bool closed = true;
        bool editable = false;
        QVERIFY(openWith<Form>(m_list->B_Altera, [&](Form *form) {
            type(form->DBUnidMedCte, QStringLiteral("05"));
            QTest::keyClick(form->DBUnidMedCte, Qt::Key_Tab);
            closed = save(form);
            editable = form->B_Grava->isEnabled() && m_list->Query1->state() != db::DataSetState::Browse;
            giveUp(form);
        }));
        m_list->Query1->afterPost = nullptr;
        QVERIFY(!closed);
        QVERIFY(editable);
        QCOMPARE(ui::MessageService::shown().first().text, tieRefusal.arg(QStringLiteral("CX-CAIXA")));
        QCOMPARE(stored(QStringLiteral("PC")), QStringLiteral("PC|PEÇA|I|null"));
        QCOMPARE(stored(QStringLiteral("CX")), QStringLiteral("CX|CAIXA|I|05"));
    }

    // An unknown CT-e code is cleared on leaving the box, its description too.
    void unknownCteUnit()
    {
        select(QStringLiteral("KG"));
        QStringList shown;
        QVERIFY(openWith<Form>(m_list->B_Altera, [&](Form *form) {
            type(form->DBUnidMedCte, QStringLiteral("77"));
            QTest::keyClick(form->DBUnidMedCte, Qt::Key_Tab);
            shown << form->DBUnidMedCte->text() << form->DBText1->text();
            QVERIFY(save(form));
        }));
        QCOMPARE(shown, (QStringList{"", ""}));
        QCOMPARE(ui::MessageService::shown().size(), 1);
        QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Warning);
        QCOMPARE(ui::MessageService::last().text,
                 QStringLiteral("ATENÇÃO! Unidade Medida não localizada, por favor verifique!"));
        QCOMPARE(stored(QStringLiteral("KG")), QStringLiteral("KG|QUILOGRAMA|D|null"));
    }

    // F3 in the CT-e box opens the tax authority's list, searched by the
    // description's contents; a single match comes back at once.
    void cteUnitPickedFromTheList()
    {
        select(QStringLiteral("HA"));
        QStringList offered;
        QStringList shown;
        QVERIFY(openWith<Form>(m_list->B_Altera, [&](Form *form) {
            form->DBUnidMedCte->setFocus();
            ui::ModalDriver::onNextModal([&](QWidget *) {
                offered << F_PesquisaGlobal5->ComboBox1->currentText() << F_PesquisaGlobal5->ComboBox2->currentText();
                F_PesquisaGlobal5->Word_Search->setFocus();
                QTest::keyClicks(F_PesquisaGlobal5->Word_Search, QStringLiteral("mbt"));
                QTest::keyClick(F_PesquisaGlobal5->Word_Search, Qt::Key_Return);
            });
            QTest::keyClick(form->DBUnidMedCte, Qt::Key_F3);
            activate(form);
            shown << form->DBUnidMedCte->text() << form->DBText1->text();
            // A list given up changes nothing.
            ui::ModalDriver::onNextModal([](QWidget *) { QTest::mouseClick(F_PesquisaGlobal5->B_Cancela, Qt::LeftButton); });
            QTest::mouseClick(form->b_unidadeCTE, Qt::LeftButton);
            activate(form);
            shown << form->DBUnidMedCte->text();
            QVERIFY(save(form));
        }));
        QCOMPARE(offered, (QStringList{"Descrição", "Contendo"}));
        QCOMPARE(shown, (QStringList{"05", "MMBTU", "05"}));
        QCOMPARE(stored(QStringLiteral("HA")), QStringLiteral("HA|HECTARE|D|05"));
    }

    // Without update rights the one record form only shows, however often;
    // a new unit afterwards gets every button back.
    void viewOnly()
    {
        setRestrictions(false, true, false);
        showList();
        QCOMPARE(m_list->B_Altera->text(), QStringLiteral("&Visualiza"));
        select(QStringLiteral("UN"));
        for (int i = 0; i < 2; ++i)
            QVERIFY(openWith<Form>(m_list->B_Altera, [&](Form *form) {
                QCOMPARE(form->DBEdit2->text(), QStringLiteral("UN"));
                QVERIFY(form->cxDBRadioGroup1->button(0)->isChecked());
                QCOMPARE(form->DBText1->text(), QStringLiteral("UNIDADE"));
                QVERIFY(!form->B_Grava->isEnabled());
                QVERIFY(!form->B_Novo->isEnabled());
                QVERIFY(!form->b_unidadeCTE->isEnabled());
                // What is clicked here never reaches the table.
                tick(form->cxDBRadioGroup1->button(1));
                form->close(); // nothing asked
                QVERIFY(!form->isVisible());
            }));
        QVERIFY(openWith<Form>(m_list->B_Novo, [&](Form *form) {
            QVERIFY(form->B_Grava->isEnabled());
            QVERIFY(form->b_unidadeCTE->isEnabled());
            QVERIFY(form->cxDBRadioGroup1->button(0)->isEnabled());
            type(form->DBEdit2, QStringLiteral("BD"));
            type(form->DBEdit3, QStringLiteral("BALDE"));
            QVERIFY(save(form));
        }));
        QCOMPARE(stored(QStringLiteral("UN")), QStringLiteral("UN|UNIDADE|I|03"));
        QCOMPARE(stored(QStringLiteral("BD")), QStringLiteral("BD|BALDE|D|null"));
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
        select(QStringLiteral("CB"));
        ui::MessageService::queueAnswer(yes ? ui::Answer::Yes : ui::Answer::No);
        QTest::mouseClick(m_list->B_Exclui, Qt::LeftButton);
        QCOMPARE(ui::MessageService::last().text, QStringLiteral("Deseja excluir registro?"));
        QCOMPARE(stored(QStringLiteral("CB")).isEmpty(), yes);
        QCOMPARE(rowOf(m_list->DBGrid1, QStringLiteral("CB")) >= 0, !yes);
    }

    // The database refuses a code already there and an empty description; the
    // record form stays open with what was typed, and a correction saves.
    void refusedByTheDatabase_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message");
        QTest::newRow("code already there") << "kg" << "QUILO"
                                            << "Registro duplicado: já existe um registro com estes dados"
                                               " (UNIDADE_MEDIDA_PKEY).";
        QTest::newRow("no description") << "FD" << ""
                                        << "O campo DESCRICAO é de preenchimento obrigatório.";
    }

    void refusedByTheDatabase()
    {
        QFETCH(QString, code);
        QFETCH(QString, description);
        QFETCH(QString, message);
        bool firstClosed = true;
        QVERIFY(openWith<Form>(m_list->B_Novo, [&](Form *form) {
            type(form->DBEdit2, code);
            type(form->DBEdit3, description);
            firstClosed = save(form);
            QCOMPARE(form->DBEdit2->text(), code.toUpper());
            type(form->DBEdit2, QStringLiteral("FD"));
            type(form->DBEdit3, QStringLiteral("FARDO"));
            QVERIFY(save(form));
        }));
        QVERIFY(!firstClosed);
        const ui::ShownMessage refusal = ui::MessageService::shown().first();
        QCOMPARE(refusal.style, ui::ShownMessage::Style::ErrorForm);
        QCOMPARE(refusal.text, message);
        QCOMPARE(stored(QStringLiteral("KG")), QStringLiteral("KG|QUILOGRAMA|D|01"));
        QCOMPARE(stored(QStringLiteral("FD")), QStringLiteral("FD|FARDO|D|null"));
    }

    void printing()
    {
        QTest::mouseClick(m_list->B_Print, Qt::LeftButton);
        const QList<report::CapturedReport> reports = report::ReportOutput::captured();
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports[0].action, report::CapturedReport::Action::Preview);
        QStringList titles;
        for (const report::PlacedItem *item : reports[0].document.pages.first().findAll(QStringLiteral("QRLabel1")))
            titles << item->text;
        QCOMPARE(titles, QStringList{"Listagem Unidade de Medida"});
    }
};

static RegisterTest<UnidadeMedidaTest> registerUnidadeMedida;

#include "tst_unidade_medida.moc"
