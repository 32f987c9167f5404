// The material's history: "Últimas &Compras" on the approval screen previews
// the report of the current request; the search screen itself finds,
// selects, previews and prints requests. The report's pages are read as the
// preview got them.
#include "ApprovalScreen.h"
#include "TestRegistry.h"
#include "approval/TF_Historico_Consumo_Compras.h"
#include "approval/TF_Rel_Historico_Consumo_Compras.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageService.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QSpinBox>

// Drives the material history both ways: through the approval screen's SpeedButton1, and on a
// search screen the test builds itself. lastPurchases() clicks the button and hands back the one
// captured report document, whose printed texts the tests compare label by label. The other path
// goes through search(), which creates m_history on first use, fills its boxes and clicks the
// search button; selectRow() then picks rows for the preview or print buttons. ReportOutput and
// MessageService collect what would have gone to the user, so nothing has to be read from a
// printed page. The tests depend on the demo data's exact numbers, and a test that needs other
// data changes it before opening the screen.
class HistoryTest : public ApprovalScreenBase {
    Q_OBJECT

    std::unique_ptr<TF_Historico_Consumo_Compras> m_history;

    // The report "Últimas &Compras" previewed for the current request.
    report::ReportDocument lastPurchases()
    {
        // Captured reports add up from one click to the next, so the list is emptied first and the
        // size check below counts this click's report alone.
        report::ReportOutput::clear();
        QTest::mouseClick(m_screen->SpeedButton1, Qt::LeftButton);
        const QList<report::CapturedReport> captured = report::ReportOutput::captured();
        // QVERIFY leaves by a plain return, which a function with a result can't use. An empty
        // document is returned instead, and the caller's first comparison of a printed text then
        // fails.
        if (captured.size() != 1)
            return {};
        return captured.first().document;
    }

    // The search screen on its own, searching as a user types.
    void search(const QDate &from, const QDate &to, const QString &material, const QString &empresa)
    {
        // The screen is kept between calls, so a second search in one test runs on the same form
        // with its earlier state. It needs a prepared session, which the callers set up first.
        if (!m_history) {
            m_history = std::make_unique<TF_Historico_Consumo_Compras>();
            QVERIFY(showActive(m_history.get()));
        }
        m_history->DateEdit1->setDate(from);
        m_history->DateEdit2->setDate(to);
        m_history->Edit1->setText(material);
        m_history->Edit2->setText(empresa);
        // The widest request range, 2000/0 to 9999/999999, so that dates, material and company
        // alone decide what is found. A test about the range sets these four boxes again and
        // repeats the click.
        m_history->Edit_Ano_Sol_Inicial->setValue(2000);
        m_history->Edit_Numero_Sol_Inicial->setValue(0);
        m_history->Edit_Ano_Sol_Final->setValue(9999);
        m_history->Edit_Numero_Sol_Final->setValue(999999);
        QTest::mouseClick(m_history->SpeedButton2, Qt::LeftButton);
    }
    // Item views take their mouse events on the viewport, and visualRect() answers in viewport
    // coordinates, so the two belong together. A plain click replaces the selection; with
    // Qt::ControlModifier the row is added to it.
    void selectRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        ui::DataGrid *grid = m_history->DBGrid1;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, grid->visualRect(grid->model()->index(row, 0)).center());
    }

private slots:
    // Qt Test calls this after each test and each data row, failed ones included. The search
    // screen and its query are destroyed before the base tidies up, and the empty pointer makes
    // the next search() build a new screen.
    void cleanup()
    {
        m_history.reset();
        ApprovalScreenBase::cleanup();
    }

    // Urea: the request, six months of consumption with their average, the
    // stock figures, the three latest receipts and the four newest open
    // requests or orders, newest first.
    void materialWithPurchasesAndConsumption()
    {
        QVERIFY(openScreen(1));
        clickOrder(1);
        const report::ReportDocument doc = lastPurchases();
        // Read from the capture and not from the document: the zoom belongs to the preview, not to
        // the printed pages.
        QCOMPARE(report::ReportOutput::last().zoom, 0.8);
        QCOMPARE(doc.pageCount(), 1);
        QCOMPARE(doc.texts(QStringLiteral("QRLabel1")), QStringList{"Solicitação de Compras"});
        QCOMPARE(doc.texts(QStringLiteral("QRLabelNumeroSolicitacao")), QStringList{"2025/101"});
        QCOMPARE(doc.texts(QStringLiteral("QRDBText1")), QStringList{"( 01) Cooperativa Agroindustrial Vale Verde"});
        QCOMPARE(doc.texts(QStringLiteral("QRDBText3")), QStringList{"JOÃO CARLOS PEREIRA"});
        QCOMPARE(doc.texts(QStringLiteral("QRDBText9")), QStringList{"600,00"});
        QCOMPARE(doc.texts(QStringLiteral("QRRichText1")),
                 QStringList{"JUN/2025: 2.250,50 - MAI/2025: 2.800,00 - ABR/2025: 3.200,00 - MAR/2025: 2.500,00 - "
                             "FEV/2025: 1.500,00 - JAN/2025: 4.000,00 - "});
        // The average of the six months above: 2.250,50 + 2.800,00 + 3.200,00 + 2.500,00 +
        // 1.500,00 + 4.000,00 = 16.250,50, divided by 6 is 2.708,4167, printed as 2.708,42.
        QCOMPARE(doc.texts(QStringLiteral("QRLabel21")), QStringList{"2.708,42"});
        QCOMPARE(doc.texts(QStringLiteral("QRLabel25")), QStringList{"5.000,00"});
        QCOMPARE(doc.texts(QStringLiteral("QRLabel26")), QStringList{"8.749,50"});
        QCOMPARE(doc.texts(QStringLiteral("QRLabel27")), QStringList{"15"});
        QCOMPARE(doc.texts(QStringLiteral("QRDBText24")), (QStringList{"2025/8", "2024/41", "2024/42"}));
        // The dates give the order of the receipts, not their numbers: 2024/41 of April stands
        // before 2024/42 of January. Each list here holds one column of the same three rows, so
        // they must keep the same order.
        QCOMPARE(doc.texts(QStringLiteral("QRDBText16")), (QStringList{"28/06/2025", "15/04/2025", "20/01/2025"}));
        QCOMPARE(doc.texts(QStringLiteral("QRDBText22")), (QStringList{"RENATO ALVES", "CLÁUDIO REIS", "ANA PAULA RIBEIRO"}));
        // These quantities are printed without a thousands separator, unlike the 1.000,00 of the
        // open requests below. Texts are compared exactly, so a changed display format fails here.
        QCOMPARE(doc.texts(QStringLiteral("QRDBText20")), (QStringList{"100,00", "1500,00", "1200,00"}));
        // Five are open; the oldest, 2024/391, is left out.
        QCOMPARE(doc.texts(QStringLiteral("QRDBText27")),
                 (QStringList{"PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:2025/106", "ORDEM_COMPRA NÃO ENTREGUE, Nº:2025/1",
                              "PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:2025/108", "PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:2025/107"}));
        QCOMPARE(doc.texts(QStringLiteral("QRDBText26")), (QStringList{"250,00", "1.000,00", "180,00", "300,00"}));
        QVERIFY(ui::MessageService::shown().isEmpty());
        // The button leaves neither the search screen nor the report behind: both global pointers
        // are null once the click has returned.
        QVERIFY(!F_Historico_Consumo_Compras);
        QVERIFY(!F_Rel_Historico_Consumo_Compras);
    }

    // The herbicide was never received nor consumed: both lists print their
    // headings, the purchases none, and the average is 0.
    void materialWithoutHistory()
    {
        QVERIFY(openScreen(1));
        clickOrder(4);
        const report::ReportDocument doc = lastPurchases();
        QCOMPARE(doc.texts(QStringLiteral("QRLabelNumeroSolicitacao")), QStringList{"2025/104"});
        // One empty text, not an empty list: the consumption field is printed once with nothing in
        // it. The purchases below differ, as their row isn't printed at all and texts() finds
        // nothing.
        QCOMPARE(doc.texts(QStringLiteral("QRRichText1")), QStringList{""});
        QCOMPARE(doc.texts(QStringLiteral("QRLabel21")), QStringList{"0,00"});
        QCOMPARE(doc.texts(QStringLiteral("QRLabel26")), QStringList{"0,00"});
        QCOMPARE(doc.texts(QStringLiteral("QRLabel28")), QStringList{"3 Últimas Compras"});
        QVERIFY(doc.texts(QStringLiteral("QRDBText24")).isEmpty());
        QCOMPARE(doc.texts(QStringLiteral("QRLabel38")), QStringList{"4 Últimas Solicitações"});
        QCOMPARE(doc.texts(QStringLiteral("QRDBText27")), QStringList{"ORDEM_COMPRA NÃO ENTREGUE, Nº:2025/4"});
    }

    // A request of 2024 bought in a 2025 process is found by its own year;
    // its material's single month is averaged over that month.
    void requestOfAnEarlierYear()
    {
        // Inside the six months before the order.
        database().execAdmin(QStringLiteral("update kavra_mat.solicitacao_compra set data = date '2024-12-28'"
                                            " where ano_solicitacao = 2024 and numero_solicitacao = 390"));
        // Six months back from 20/06/2025 is 20/12/2024, so the request of 28/12/2024 falls inside
        // by eight days. Both updates come before openScreen(), so that the screen reads the
        // changed dates from the start.
        database().execAdmin(QStringLiteral("update kavra_mat.ordem_compra set data_emissao = date '2025-06-20'"
                                            " where ano_ordem_compra = 2025 and numero_ordem_compra = 1"));
        QVERIFY(openScreen(1));
        clickOrder(1);
        clickRow(m_screen->DBGrid2, 1); // superphosphate
        // Makes sure the request of 2024 is the one on show before its report is asked for;
        // otherwise a wrong number further down could come from the click and not from the report.
        QCOMPARE(cell(m_screen->DBGrid3, 0, 0), QStringLiteral("390"));
        const report::ReportDocument doc = lastPurchases();
        QCOMPARE(doc.texts(QStringLiteral("QRLabelNumeroSolicitacao")), QStringList{"2024/390"});
        QCOMPARE(doc.texts(QStringLiteral("QRRichText1")), QStringList{"JUN/2025: 2.500,00 - "});
        QCOMPARE(doc.texts(QStringLiteral("QRLabel21")), QStringList{"2.500,00"});
        QCOMPARE(doc.texts(QStringLiteral("QRDBText24")), QStringList{"2024/41"});
    }

    // A default QDate is null and stands for an empty date box. Either missing date gives the same
    // text, and the last row has both dates but in the wrong order.
    void searchChecks_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("no start") << QDate() << QDate(2025, 7, 1) << "Data Inicial ou Data Final não pode ser nula !";
        QTest::newRow("no end") << QDate(2025, 1, 1) << QDate() << "Data Inicial ou Data Final não pode ser nula !";
        QTest::newRow("end before start") << QDate(2025, 7, 1) << QDate(2025, 1, 1)
                                          << "Data Inicial não pode ser maior que Data Final !";
    }
    void searchChecks()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, message);
        prepareSession(1);
        search(from, to, QString(), QString());
        // Exactly one message: the search stops at the first check that fails. The query stays
        // closed and Button1, which selects the rows found, stays disabled.
        QCOMPARE(ui::MessageService::shown().size(), 1);
        QCOMPARE(ui::MessageService::last().text, message);
        QCOMPARE(ui::MessageService::last().kind, ui::MessageKind::Error);
        QVERIFY(!m_history->Q_Solicitacao->active());
        QVERIFY(!m_history->Button1->isEnabled());
        // The focus goes to the start date in all three cases, even when it is the end date that
        // is missing.
        QCOMPARE(QApplication::focusWidget(), m_history->DateEdit1);
    }

    void previewNeedsASelection()
    {
        prepareSession(1);
        search(QDate(2025, 1, 1), QDate(2025, 7, 31), QStringLiteral("1001"), QStringLiteral("1"));
        // Cleared explicitly, so that the test doesn't depend on whether a search leaves a row
        // selected.
        m_history->DBGrid1->clearSelection();
        QTest::mouseClick(m_history->B_Visualiza, Qt::LeftButton);
        QCOMPARE(ui::MessageService::last().text, QStringLiteral("É necessário selecionar as solicitações !"));
        QVERIFY(report::ReportOutput::captured().isEmpty());
    }

    // The second print reuses the statement the first one read, with its own
    // selection only.
    void printedTwice()
    {
        prepareSession(1);
        search(QDate(2025, 1, 1), QDate(2025, 7, 31), QStringLiteral("1001"), QStringLiteral("1"));
        QCOMPARE(column(m_history->DBGrid1, 2), (QStringList{"101", "102", "106", "107", "108"}));
        QCOMPARE(m_history->Label4->text(), QStringLiteral("< Todas >"));
        selectRow(0);
        // Rows count from 0 in the list checked above: row 0 is request 101 and row 3 is 107, the
        // two numbers expected in the report.
        selectRow(3, Qt::ControlModifier);
        QTest::mouseClick(m_history->B_Visualiza, Qt::LeftButton);
        QCOMPARE(report::ReportOutput::last().document.texts(QStringLiteral("QRLabelNumeroSolicitacao")),
                 (QStringList{"2025/101", "2025/107"}));
        // A copy taken before the second preview. The text must be the same afterwards although
        // the selection went from 101 and 107 to 106, so the selected numbers may not be written
        // into sql_test.
        const QString first = m_history->sql_test;
        QVERIFY(!first.isEmpty());
        selectRow(2);
        QTest::mouseClick(m_history->B_Visualiza, Qt::LeftButton);
        QCOMPARE(report::ReportOutput::last().document.texts(QStringLiteral("QRLabelNumeroSolicitacao")),
                 QStringList{"2025/106"});
        QCOMPARE(m_history->sql_test, first);
        QVERIFY(!first.contains(QStringLiteral("solicitacoes")));
        // Every request carries its own material's lists.
        QCOMPARE(report::ReportOutput::captured().size(), 2);
    }

    // A request's range compares the year's digits followed by the number's.
    void requestRange()
    {
        // The digits are joined without padding, so 2024/57 becomes 202457 and 2024/123 becomes
        // 2024123. The bounds used below have three-digit numbers: 2025/104 to 2025/106 is 2025104
        // to 2025106.
        QCOMPARE(TF_Historico_Consumo_Compras::composicao(2024, 57), 202457);
        QCOMPARE(TF_Historico_Consumo_Compras::composicao(2024, 123), 2024123);
        prepareSession(1);
        search(QDate(2024, 1, 1), QDate(2025, 12, 31), QString(), QString());
        m_history->Edit_Ano_Sol_Inicial->setValue(2025);
        m_history->Edit_Numero_Sol_Inicial->setValue(104);
        m_history->Edit_Ano_Sol_Final->setValue(2025);
        m_history->Edit_Numero_Sol_Final->setValue(106);
        QTest::mouseClick(m_history->SpeedButton2, Qt::LeftButton);
        // 106 comes before 105 because the rows are ordered by column 0 first, where 105 has a 2
        // and the other two have a 1.
        QCOMPARE(column(m_history->DBGrid1, 2), (QStringList{"104", "106", "105"}));
        QCOMPARE(column(m_history->DBGrid1, 0), (QStringList{"1", "1", "2"}));
    }

    // "&Imprime" asks for the printer first, then prints the selection;
    // the same pages save as a PDF file.
    void printedOnThePrinter()
    {
        prepareSession(1);
        search(QDate(2025, 1, 1), QDate(2025, 7, 31), QStringLiteral("1001"), QStringLiteral("1"));
        // Selects all rows found, which is why the five requests of the search are expected in the
        // print.
        QTest::mouseClick(m_history->Button1, Qt::LeftButton);
        report::ReportOutput::setTestPrinterInstalled(true);
        // The driver has to exist before the click: the print dialog runs its own event loop
        // inside it, and the click doesn't return until the dialog is accepted. driver.ran() then
        // proves that the dialog was shown.
        ui::ModalDriver driver([](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); });
        QTest::mouseClick(m_history->B_Imprime, Qt::LeftButton);
        QVERIFY(driver.ran());
        const report::CapturedReport sent = report::ReportOutput::last();
        QCOMPARE(sent.action, report::CapturedReport::Action::Print);
        QCOMPARE(sent.copies, 1);
        QCOMPARE(sent.document.texts(QStringLiteral("QRLabelNumeroSolicitacao")),
                 (QStringList{"2025/101", "2025/102", "2025/106", "2025/107", "2025/108"}));
        const QString file = tempFolder() + QStringLiteral("/historico.pdf");
        report::ReportOutput::writePdf(sent.document, file);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file begins with these four characters, so a file that is empty or of another
        // format fails.
        QVERIFY(pdf.read(4) == "%PDF");
    }
};

// A static object, constructed at program start. As the class with Q_OBJECT is declared in a .cpp,
// its moc output has to be included below.
static RegisterTest<HistoryTest> registerHistory;

#include "tst_history.moc"
